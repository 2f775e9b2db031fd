#pragma once
#include <cstdint>

#include "daily/UIOpenBoxGetReward.h"
#include "foundation/DailyAwardStruct.h"

namespace Tervalo {

// The one way a prize is paid and shown, for every chest and reward box: the prize goes into the
// inventory (PrizeInventory), the opener's request is filled with what was paid, and the prize screen
// shows a copy of it.
class PrizeGrant {
public:
    // Grants the prize and fills the request: RewardType and AddNumber always; Number (the count before)
    // only for the four paid kinds, so None and unknown kinds grant nothing and leave it as it was.
    static void Grant(const DailyAwardStruct& prize, UIOpenBoxGetReward::UIOpenBoxGetRewardData& request);
    // Grant, then BoxType = boxType (0 gold, 1 silver, 2 wood) and the prize screen shown with the request.
    // Gives the screen, or nullptr when it cannot be shown (the prize is paid all the same). inTurn: the
    // screen waits for the pop-ups raised before it (UIManager::ShowInTurn), and nullptr while it waits.
    static UIOpenBoxGetReward* GrantAndShow(const DailyAwardStruct& prize, int32_t boxType,
                                            UIOpenBoxGetReward::UIOpenBoxGetRewardData& request,
                                            bool inTurn = false);
};

}  // namespace Tervalo
