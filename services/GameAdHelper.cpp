#include "services/GameAdHelper.h"

#include "platform/log/HostLog.h"

namespace Tervalo {

double GameAdHelper::GetWinningDealRate() {
    return 0.5;
}

int GameAdHelper::RandomDealPlayTimes() {
    return 40;
}

// Orientation
void GameAdHelper::SetOrientation() {
    platform::HostLog::Log("GameAdHelper SetOrientation");
}

// Scene timers
void GameAdHelper::ShowBanner() {
    platform::HostLog::Log("GameAdHelper ShowBanner");
}

}  // namespace Tervalo
