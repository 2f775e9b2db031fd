/*
 * Chooses the analytics prefix from the current game's type, and for a daily deal from iChallenge
 * too; without game logic the game doesn't count as daily.
 */
#include "gamescene/MenuModeEvents.h"

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "gamescene/GameManager.h"

namespace Tervalo {

bool MenuModeEvents::IsDaily() {
    return ShareData::gameLogic && ShareData::gameLogic->GetGameType() == GameType::Daily;
}

std::string MenuModeEvents::Prefix() {
    return Prefix("Classic_");
}

std::string MenuModeEvents::Prefix(const std::string& classic) {
    if (!IsDaily()) return classic;
    // With no GameManager, or any value but 1, a daily deal gets Challenge_daily3_.
    const bool drawOne = GameManager::Instance && GameManager::Instance->iChallenge == 1;
    return drawOne ? "Challenge_daily1_" : "Challenge_daily3_";
}

}  // namespace Tervalo
