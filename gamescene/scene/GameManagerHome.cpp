/*
 * Counts down the reward lock one frame at a time and, separately, takes the table view down with
 * its banner and clock.
 */
#include <cmath>

#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "gamescene/scene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

void GameManager::AdvanceRewardTimer() {
    if (!isReward) return;
    if (iRewardTimer > 0) {
        iRewardTimer -= static_cast<float>(platform::Time::deltaTime());
        // The page's time text changes every whole second; the end must not come late on a resting screen.
        const double toNextSecond = iRewardTimer - std::floor(iRewardTimer);
        // With 12.4 left the next frame is due in 0.4; at exactly 12 it is due in 1. Once the time
        // is used up 0 is asked for, and the following call ends the lock.
        platform::FrameDemand::DueInScaled(iRewardTimer > 0 ? (toNextSecond > 0 ? toNextSecond : 1.0) : 0.0);
        return;
    }
    isReward = false;
    iRewardTimer = 30;
    EventManager::Instance().PostMessage(MsgType::Reward_Time);
}

void GameManager::CloseTableView() {
    HideTableView();
    GameAdHelper::HideBanner();
    if (gameController) gameController->StopTimer();
}

}  // namespace Tervalo
