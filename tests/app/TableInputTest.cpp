// Pointer scripts through the real input routing of the game scene: taps, double taps, drags, drops,
// presses on face-down cards and on the stock, each checked on the fixed clock.
#include <gtest/gtest.h>

#include "cardtable/GameCardDragShadow.h"
#include "cardtable/GameScore.h"
#include "cardtable/MovingCards.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "platform/log/HostLog.h"
#include "support/GameSceneDriver.h"

using testsupport::CardTableDriver;
using testsupport::GameSceneDriver;
using namespace testsupport::table;

namespace {

// One position for every script:
//   0: S7          1: H6          2: C5 (down) C1     3: D9 (down) S8 H7
//   4: H9          5: C9 C10 (down) H12 S11           6: D2 (down)          stock: C2 C3
struct TableInputTest : ::testing::Test {
    GameSceneDriver game;
    int moves = 0;
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        CardTableDriver::Arrange({{0, {Spades(7)}},
                                  {1, {Hearts(6)}},
                                  {2, {Clubs(5), Clubs(1)}, 1},
                                  {3, {Diamonds(9), Spades(8), Hearts(7)}, 1},
                                  {4, {Hearts(9)}},
                                  {5, {Clubs(9), Clubs(10), Hearts(12), Spades(11)}, 2},
                                  {6, {Diamonds(2)}, 1},
                                  {14, {Clubs(2), Clubs(3)}}});
        game.Settle();
        Tervalo::EventManager::Instance().AddListener(Tervalo::MsgType::Game_Card_Move,
                                                      [this](const auto&) { ++moves; });
        testsupport::StepFrames(1);  // the listener joins
    }
    static int Steps() { return Tervalo::ShareData::gameScore->step; }
};

TEST_F(TableInputTest, TapSendsTheCardToItsTableauTarget) {
    game.Tap(game.CardPoint(C(Hearts(6))));
    game.Settle();
    EXPECT_EQ(Ids(0), (std::vector<int>{Spades(7), Hearts(6)}));
    EXPECT_TRUE(P(1)->IsEmpty());
    EXPECT_EQ(Steps(), 1);
}

TEST_F(TableInputTest, TapOnAnAceSendsItToAFoundationAndTurnsTheCardBelow) {
    game.Tap(game.CardPoint(C(Clubs(1))));
    game.Settle();
    int on = -1;
    for (int f = 7; f <= 10; ++f)
        if (P(f)->GetTopCard() == C(Clubs(1))) on = f;
    EXPECT_NE(on, -1) << "the ace lies on a foundation";
    EXPECT_TRUE(C(Clubs(5))->isUp);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(TableInputTest, DragCarriesARunOntoALegalPileWithAShadowBeneath) {
    const auto from = game.CardPoint(C(Spades(8)));
    game.Press(from);
    testsupport::StepFrames(1);
    game.DragTo(from, game.PilePoint(P(4)));
    EXPECT_TRUE(game.Controller().DragShadow()->HasActive()) << "the shadow shows mid-drag";
    EXPECT_EQ(Tervalo::ShareData::movingCards->GetSize(), 2);
    game.Release(game.PilePoint(P(4)));
    testsupport::StepFrames(1);
    EXPECT_FALSE(game.Controller().DragShadow()->HasActive());
    game.Settle();
    EXPECT_EQ(Ids(4), (std::vector<int>{Hearts(9), Spades(8), Hearts(7)}));
    EXPECT_TRUE(C(Diamonds(9))->isUp) << "the card left uncovered turns up";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(moves, 1);
}

TEST_F(TableInputTest, DropOnAnIllegalPileReturnsTheRunInAThirdOfASecond) {
    const platform::Vec3 before = C(Hearts(7))->LocalPosition();
    const auto from = game.CardPoint(C(Hearts(7)));
    game.Press(from);
    testsupport::StepFrames(1);
    game.DragTo(from, game.PilePoint(P(1)));
    game.Release(game.PilePoint(P(1)));
    testsupport::StepFrames(17);
    EXPECT_TRUE(C(Hearts(7))->IsMoving()) << "still on its way back";
    testsupport::StepFrames(1);
    EXPECT_FALSE(C(Hearts(7))->IsMoving()) << "back after 0.3 s";
    EXPECT_EQ(C(Hearts(7))->GetStackId(), 3);
    EXPECT_FLOAT_EQ(C(Hearts(7))->LocalPosition().y, before.y);
    EXPECT_EQ(C(Hearts(7))->gameObject().parent(), P(3)->CardHolder());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(moves, 0);
}

TEST_F(TableInputTest, DropBackOnItsOwnPileIsNoMove) {
    const auto from = game.CardPoint(C(Hearts(7)));
    game.Drag(from, from + platform::Vec2{30, -30});
    game.Settle();
    EXPECT_EQ(Ids(3), (std::vector<int>{Diamonds(9), Spades(8), Hearts(7)}));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(TableInputTest, PressOnAFaceDownCardPicksTheColumnsFaceUpRun) {
    game.Press(game.CardPoint(C(Clubs(9))));
    ASSERT_TRUE(game.Controller().onTapped);
    EXPECT_EQ(game.Controller().onTapped->GetCard(), C(Hearts(12)));
    EXPECT_EQ(Tervalo::ShareData::movingCards->Cards(),
              (std::vector<Tervalo::Card*>{C(Hearts(12)), C(Spades(11))}));
    game.Release(game.CardPoint(C(Clubs(9))));
    EXPECT_FALSE(game.Controller().onTapped) << "every release ends in Idle";

    game.Press(game.CardPoint(C(Diamonds(2))));
    EXPECT_FALSE(game.Controller().onTapped) << "a column with no face-up card gives nothing";
    game.Release(game.CardPoint(C(Diamonds(2))));
    game.Settle();
    EXPECT_EQ(Steps(), 0);
}

TEST_F(TableInputTest, TapWithoutTargetShakesTheCardAndCountsNothing) {
    game.Tap(game.CardPoint(C(Spades(11))));
    EXPECT_EQ(C(Spades(11))->GetState(), Tervalo::Card::State::Shake);
    game.Settle();
    EXPECT_TRUE(C(Spades(11))->IsIdel()) << "the shake clip's end event brings it to rest";
    EXPECT_EQ(Ids(5).back(), Spades(11));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(TableInputTest, PressOnAMovingCardPicksNothingAndItsReleaseDoesNothing) {
    game.Tap(game.CardPoint(C(Hearts(6))));
    testsupport::StepFrames(2);
    ASSERT_TRUE(C(Hearts(6))->IsMoving());
    game.Press(game.CardPoint(C(Hearts(6))));
    EXPECT_FALSE(game.Controller().onTapped);
    game.Release(game.CardPoint(C(Hearts(6))));
    game.Settle();
    EXPECT_EQ(Steps(), 1) << "only the first tap counts";
}

TEST_F(TableInputTest, StockTouchesDrawThenFindNothingToDo) {
    game.Controller().moveRecoveryZoneCombTime = 5;
    const auto stock = game.PilePoint(P(14));
    game.Tap(stock);
    game.Settle();
    EXPECT_EQ(P(11)->GetTopCard(), C(Clubs(3)));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(game.Controller().moveRecoveryZoneCombTime, 0) << "a draw breaks the combo";
    game.Tap(stock);
    game.Settle();
    EXPECT_TRUE(P(14)->IsEmpty());

    // Stock and waste empty: a press draws nothing and counts nothing.
    CardTableDriver::Arrange({{0, {Spades(7)}}});
    game.Settle();
    const int before = moves;
    game.Controller().moveRecoveryZoneCombTime = 3;
    game.Tap(stock);
    game.Settle();
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(moves, before);
    EXPECT_EQ(game.Controller().moveRecoveryZoneCombTime, 3);
}

TEST_F(TableInputTest, PressOnTheStockWhileATapIsPendingDoesNothing) {
    game.Press(game.CardPoint(C(Hearts(6))));
    ASSERT_TRUE(game.Controller().onTapped);
    // A second pointer's press on the stock (multi-touch is off, but the handler guards it itself).
    platform::EventSystem::Instance().PointerDown(1, game.PilePoint(P(14)));
    EXPECT_EQ(P(14)->GetSize(), 2);
    platform::EventSystem::Instance().PointerUp(1, game.PilePoint(P(14)));
}

TEST_F(TableInputTest, EmptyTableDragMovesNothingAndShowsNoShadow) {
    const platform::Vec2 empty{540, 200};
    game.Press(empty);
    game.DragTo(empty, {700, 300});
    EXPECT_FALSE(game.Controller().DragShadow()->HasActive());
    game.Release({700, 300});
    EXPECT_FALSE(game.Controller().onTapped);
    EXPECT_FALSE(Tervalo::ShareData::movingCards->MoveStarted());
    EXPECT_EQ(Steps(), 0);
}

}  // namespace
