/*
 * Pays a prize first and only then tries to show it, so a screen that cannot open does not cost
 * the player the prize. A nullptr from GrantAndShow is therefore no reason to grant again.
 */
#include "daily/PrizeGrant.h"

#include "foundation/QVLog.h"
#include "foundation/UIManager.h"
#include "profile/DogGameDataManager.h"

namespace Tervalo {

void PrizeGrant::Grant(const DailyAwardStruct& prize, UIOpenBoxGetReward::UIOpenBoxGetRewardData& request) {
    request.RewardType = static_cast<int32_t>(prize.awardType);
    request.AddNumber = prize.number;
    switch (prize.awardType) {
        case AwardType::Magic:
        case AwardType::Hint:
        case AwardType::Undo:
        case AwardType::Coin: {
            auto& inventory = DogGameDataManager::Instance();
            // Read before AddPrize, or it would include the prize: with 3 owned and a prize of 2,
            // Number is 3 and AddNumber is 2.
            request.Number = inventory.PrizeCount(prize.awardType);
            inventory.AddPrize(prize.awardType, prize.number);
            break;
        }
        default:
            break;
    }
}

UIOpenBoxGetReward* PrizeGrant::GrantAndShow(const DailyAwardStruct& prize, int32_t boxType,
                                             UIOpenBoxGetReward::UIOpenBoxGetRewardData& request,
                                             bool inTurn) {
    Grant(prize, request);
    request.BoxType = boxType;
    auto* manager = QVSdk::UIManager::Instance();
    if (!manager) {
        QVSdk::QVLog::Error("no screen manager; prize screen not shown for " + prize.ToString());
        return nullptr;
    }
    // A null screen stays null through the cast.
    if (inTurn) return dynamic_cast<UIOpenBoxGetReward*>(manager->ShowInTurn<UIOpenBoxGetReward>(request));
    return dynamic_cast<UIOpenBoxGetReward*>(manager->Show<UIOpenBoxGetReward>(request));
}

}  // namespace Tervalo
