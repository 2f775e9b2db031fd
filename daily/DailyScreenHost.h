#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "daily/DataDaily.h"
#include "foundation/DailyAwardStruct.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// What the daily screens need of the layers above them: the player's daily record, the card-table view,
// the win total, the pet game's first-box flag and save, the home page's hint frame and the card-style
// shop. The game scene provides it at start-up (gamescene/GameDailyScreenHost); without it the screens
// work on a record of their own and open nothing.
class DailyScreenHost {
public:
    virtual ~DailyScreenHost() = default;
    virtual DataDaily& Daily() = 0;
    // Opens the card-table view (GameManager::OpenGameUI).
    virtual void OpenGameUI() = 0;
    // Won games over both draw modes.
    virtual int TotalWins() = 0;
    // Whether a daily reward box was ever opened on this install, and marking it.
    virtual bool DailyIsGetRewardHistory() = 0;
    virtual void SetDailyIsGetRewardHistory(bool value) = 0;
    // The reward box's table as weighted prizes.
    virtual std::vector<std::pair<DailyAwardStruct, float>> RewardBoxWeights() = 0;
    // The pet data written and flushed, so a paid prize and its flag survive a restart.
    virtual void FlushPetData() = 0;
    // Forgets the parked result of a daily win (GameManager::curUDDaily).
    virtual void ClearDailyResult() = 0;
    // The unlock notice has been seen.
    virtual void SetIsShowUIEveryTaskUnLock() = 0;
    // The timed hint frame placed on a screen (UIHomePageDown).
    virtual void ShowPop(platform::SceneObject& frame, int type) = 0;
    virtual void ClosePop(platform::SceneObject& frame) = 0;
    // Hides the daily screen's caller and opens the card-style shop.
    virtual void ShowCardStyleShop() = 0;

    static void Provide(std::function<DailyScreenHost&()> provider);
    static DailyScreenHost& Current();
};

}  // namespace Tervalo
