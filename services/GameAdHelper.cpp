#include "services/GameAdHelper.h"

namespace Tervalo {

double GameAdHelper::GetWinningDealRate() {
    return 0.5;
}

int GameAdHelper::RandomDealPlayTimes() {
    return 40;
}

}  // namespace Tervalo
