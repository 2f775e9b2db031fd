/*
 * Chooses the analytics name for the current deal by asking the game logic for the game type and
 * the table state for the draw count.
 */
#include "gamescene/scene/DealModeEvents.h"

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "cardtable/TablePlayState.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

bool DealModeEvents::IsDaily() {
    // Without game logic the answer is false, so names fall back to classic.
    return ShareData::gameLogic && ShareData::gameLogic->GetGameType() == GameType::Daily;
}

// Returns a reference to one of its arguments, so the strings passed in must outlive its use.
const std::string& DealModeEvents::Pick(const std::string& classic, const std::string& daily1,
                                        const std::string& daily3) {
    if (!IsDaily()) return classic;
    return TablePlayState::Current().iChallenge == 1 ? daily1 : daily3;
}

std::string DealModeEvents::Prefix(const std::string& classic) {
    static const std::string daily1 = "Challenge_daily1_", daily3 = "Challenge_daily3_";
    return Pick(classic, daily1, daily3);
}

void DealModeEvents::Log(const std::string& classic, const std::string& daily1, const std::string& daily3) {
    MyGameAnalytics::LogEvent(Pick(classic, daily1, daily3));
}

}  // namespace Tervalo
