#pragma once
#include "daily/DailyScreenHost.h"

namespace Tervalo {

// The daily screens' door to the game scene: the player's record, the table view, the statistics, the
// pet data, the hint frame and the card-style shop.
class GameDailyScreenHost : public DailyScreenHost {
public:
    // Provides the door and registers the template types it brings (hint frame, shop stand-in).
    static void Install();

    DataDaily& Daily() override;
    void OpenGameUI() override;
    int TotalWins() override;
    bool DailyIsGetRewardHistory() override;
    void SetDailyIsGetRewardHistory(bool value) override;
    std::vector<std::pair<DailyAwardStruct, float>> RewardBoxWeights() override;
    void FlushPetData() override;
    void ClearDailyResult() override;
    void SetIsShowUIEveryTaskUnLock() override;
    void ShowPop(platform::SceneObject& frame, int type) override;
    void ClosePop(platform::SceneObject& frame) override;
    void ShowCardStyleShop() override;
};

}  // namespace Tervalo
