// A known deal won in the game scene by pointer events alone: each move a drag of the card onto its
// pile, each stock action a press on the stock, through the real input routing on the fixed clock.
#include <gtest/gtest.h>

#include "cardtable/GameScore.h"
#include "platform/log/HostLog.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"

using testsupport::GameSceneDriver;
using testsupport::known::kOrder;
using testsupport::known::kWinningPlay;

TEST(WinByPointerTest, KnownDealIsWonByDragsAndStockPresses) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game;
    game.Deal(kOrder, 1);
    for (size_t i = 0; i < kWinningPlay.size(); ++i) {
        const auto a = kWinningPlay[i];
        SCOPED_TRACE("action " + std::to_string(i));
        if (a.card < 0) {
            game.Tap(game.PilePoint(game.P(14)));
        } else {
            game.DropOn(game.C(a.card), game.P(a.pile));
        }
        game.Settle();
        if (a.card >= 0) {
            ASSERT_EQ(game.C(a.card)->GetStackId(), a.pile) << "card " << a.card;
        }
    }
    EXPECT_TRUE(Tervalo::ShareData::gameLogic->IsWin());
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetGameState(), Tervalo::GameState::Complete);
    EXPECT_EQ(Tervalo::ShareData::gameScore->step, static_cast<int>(kWinningPlay.size()));
    for (int f = 7; f <= 10; ++f) EXPECT_EQ(game.P(f)->GetSize(), 13);
}
