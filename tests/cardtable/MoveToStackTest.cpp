/*
 * Checks how the reference size follows from the screen, and what a card move does to the score,
 * the combo, the undo records, the pile layout and the dog food. The move tests lay out chosen
 * piles with Arrange, start a move, look at what must change at once, then call Settle and look at
 * what has to wait for the end of the tween. An Ear collects the reports on the way, so their
 * number, order and pile ids can be compared. ShareData keeps the reference size in static state,
 * so the table size test clears it before and after use.
 */
#include <gtest/gtest.h>

#include "cardtable/HandleEventAfterCardMoveData.h"
#include "foundation/MyOrientation.h"
#include "platform/ui/Screen.h"
#include "profile/DogGameDataManager.h"
#include "profile/UITopPlayGetDogFoodTweenAnimData.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::ShareData;
using Tervalo::Stack;

namespace {

// Listens to the table's reports from the moment it is made.
struct Ear {
    // Both listeners capture this and append to the vectors below, so an Ear must not be copied or
    // moved while it listens.
    Ear() {
        auto& bus = Tervalo::EventManager::Instance();
        bus.AddListener(
            Tervalo::MsgType::Game_Card_Move,
            [this](const Tervalo::EventManager::Message& m) {
                const auto* d = m.Data<Tervalo::HandleEventAfterCardMoveData>();
                // A report that carries no data is kept as -1, so it still shows up as an entry
                // that matches no pile.
                moves.push_back(d ? d->StackID : -1);
            },
            true);
        bus.AddListener(
            Tervalo::MsgType::UI_Top_PlayGetDogFoodTweenAnim,
            [this](const Tervalo::EventManager::Message& m) {
                if (const auto* d = m.Data<Tervalo::UITopPlayGetDogFoodTweenAnimData>()) food.push_back(*d);
            },
            true);
    }
    std::vector<int> moves;
    std::vector<Tervalo::UITopPlayGetDogFoodTweenAnimData> food;
};
}  // namespace

TEST(ReferenceSizeTest, CanvasStretchesToTheScreenAspect) {
    struct Case {
        int w, h, refW, refH;
    };
    // Screens taller than 16:9 keep the width 1080 and grow in height up to 2520; wider ones keep
    // the height 1920 and grow in width. So 1600x2560 gives 1920 * 1600 / 2560 = 1200 wide, and
    // 600x1920, which would need 3456, stops at 2520. A screen of size zero falls back to
    // 1080x1920.
    for (const Case c :
         {Case{1080, 2400, 1080, 2400}, Case{1440, 2560, 1080, 1920}, Case{1600, 2560, 1200, 1920},
          Case{720, 1280, 1080, 1920}, Case{1536, 2048, 1440, 1920}, Case{0, 0, 1080, 1920},
          // No wider than 7:3, so the landscape foundations stay on the table.
          Case{1080, 2520, 1080, 2520}, Case{600, 1920, 1080, 2520}, Case{1080, 3000, 1080, 2520}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(ShareData::ReferenceWidthFor(c.w, c.h), c.refW);
        EXPECT_EQ(ShareData::ReferenceHeightFor(c.w, c.h), c.refH);
    }
}

TEST(ReferenceSizeTest, TableSizeIsKeptInPortraitTermsAndSwappedForLandscape) {
    testsupport::WorldFixtureGuard world;
    ShareData::Clear();
    platform::Screen::SetSize(1080, 2400);
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
    EXPECT_EQ(ShareData::GetMaxReferenceScreenSzie(), 2400);
    ShareData::SetGameTableSize(Tervalo::MyOrientation::Landscape, 0, 0, 0, 0);
    // With no margins the landscape table is the portrait reference of 1080x2400 with its sides
    // swapped.
    EXPECT_EQ(ShareData::GetGameTableWidth(true), 2400);
    EXPECT_EQ(ShareData::GetGameTableHeight(true), 1080);
    ShareData::SetGameTableSize(Tervalo::MyOrientation::Portrait, 10, 20, 30, 40);
    // The first two margins come off the width (10 + 20) and the last two off the height (30 +
    // 40).
    EXPECT_EQ(ShareData::GetGameTableWidth(false), 1080 - 30);
    EXPECT_EQ(ShareData::GetGameTableHeight(false), 2400 - 70);
    ShareData::SetGameTableSize(Tervalo::MyOrientation::Auto, 0, 0, 0, 0);
    EXPECT_EQ(ShareData::GetGameTableWidth(false), 1050) << "another orientation changes nothing";
    // Asked again on another screen, the size stays what the first call found.
    platform::Screen::SetSize(1536, 2048);
    EXPECT_EQ(ShareData::GetReferenceScreenWidth(), 1080);
    ShareData::Clear();
    // Only Clear drops the kept size; the 3:4 screen set above then gives 1920 * 1536 / 2048 =
    // 1440.
    EXPECT_EQ(ShareData::GetReferenceScreenWidth(), 1440);
    platform::Screen::Reset();
    ShareData::Clear();
}

TEST(MoveToStackTest, AFoundationCardScoresOnceAndTheComboCountsUpToEight) {
    CardTableDriver table;
    Ear ear;
    table.Arrange({{11, {Hearts(1)}}, {0, {Spades(2)}}});
    table.Move(C(Hearts(1)), P(7));
    // A deal starts at 1000 points and the foundation card adds 100, before any frame has run.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1100) << "scored when the move starts";
    EXPECT_EQ(table.controller->moveRecoveryZoneCombTime, 1);
    table.Settle();
    table.Undo();
    table.Settle();
    EXPECT_EQ(C(Hearts(1))->stack, P(11));
    table.Move(C(Hearts(1)), P(7));
    table.Settle();
    // The undo and the repeated move together leave the total unchanged; a second award would show
    // as 1200.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1100) << "nothing more in the same deal";
    // The undo broke the combo; the move after it counts 1 again.
    EXPECT_EQ(table.controller->moveRecoveryZoneCombTime, 1);
    // Set by hand to reach the wrap without playing eight foundation moves in a row.
    table.controller->moveRecoveryZoneCombTime = 8;
    ShareData::MoveToStack(C(Hearts(1)), P(8), true, 0.25, false);
    EXPECT_EQ(table.controller->moveRecoveryZoneCombTime, 1) << "wraps from 8 to 1";
    table.Settle();
    ShareData::MoveToStack(C(Hearts(1)), P(12), ShareData::OPTION_NO_RECORD, true, 0.3, false);
    EXPECT_EQ(table.controller->moveRecoveryZoneCombTime, 1) << "a waste slot leaves the combo";
    table.Settle();
    ShareData::MoveToStack(C(Hearts(1)), P(0), true, 0.25, false);
    EXPECT_EQ(table.controller->moveRecoveryZoneCombTime, 0) << "a tableau pile resets it";
}

TEST(MoveToStackTest, WhatEachOptionRecordsLaysOutAndReports) {
    CardTableDriver table;
    struct Case {
        const char* name;
        int option;
        bool magic;
        size_t records;
        bool reported;
        bool laidOut;
    };
    const Case cases[] = {
        {"ordinary", 0, false, 1, true, true},
        {"magic", 0, true, 0, false, true},
        {"undo step", ShareData::OPTION_UNDO, false, 0, false, true},
        {"no record", ShareData::OPTION_NO_RECORD, false, 0, false, false},
        {"reversed record", ShareData::OPTION_REVERSED_RECORD, false, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.Arrange({{0, {Spades(10)}}, {1, {Hearts(9), Clubs(8)}}});
        Ear ear;
        // Displace the pile-1 top so that a layout would visibly put it back.
        C(Clubs(8))->SetPosition({0, -500, 1});
        // Both cards go onto the 10 of spades as one move, so a single report for pile 0 is due,
        // not one for each card.
        ShareData::MoveToStack(std::vector<Card*>{C(Hearts(9)), C(Clubs(8))}, std::vector<Stack*>{P(0), P(0)},
                               c.option, true, 0.25, c.magic);
        // Arrange has to leave the records empty for these counts to hold: the ordinary case makes
        // two moves, and the magic case after it expects 0.
        EXPECT_EQ(CardTableDriver::Records().Count(), c.records);
        EXPECT_TRUE(ear.moves.empty()) << "reported at once";
        table.Settle();
        EXPECT_EQ(ear.moves, c.reported ? std::vector<int>{0} : std::vector<int>{});
        // The 8 of clubs is third in pile 0, below the 10 and the 9, so it rests two spacings
        // down.
        const float expectedTopY = -2 * P(0)->GetSpacing();
        EXPECT_EQ(C(Clubs(8))->LocalPosition().y == expectedTopY, true) << "tween end lands the card";
        // The 10 takes no part in the next move, so only a layout of all piles can bring it back
        // to y 0.
        C(Spades(10))->SetPosition({0, -700, 0});
        ShareData::MoveToStack(C(Clubs(8)), P(2), c.option, true, 0.25, c.magic);
        table.Settle();
        EXPECT_EQ(C(Spades(10))->LocalPosition().y == 0, c.laidOut) << "all piles laid out at the end";
    }
}

TEST(MoveToStackTest, ReversedRecordKeepsTheMoveOrderButRecordsBackwards) {
    CardTableDriver table;
    table.Arrange({{11, {Hearts(4)}}, {12, {Hearts(5)}}});
    ShareData::MoveToStack(std::vector<Card*>{C(Hearts(4)), C(Hearts(5))}, P(14),
                           ShareData::OPTION_REVERSED_RECORD, true, 0.3);
    EXPECT_EQ(P(14)->GetCard(0), C(Hearts(4)));
    EXPECT_EQ(P(14)->GetCard(1), C(Hearts(5)));
    const auto& r = CardTableDriver::Records().Records().back();
    // An undo record normally lists the cards in move order, as the run in the drop test below
    // shows; here the pile holds 4, 5 while the record holds 5, 4.
    EXPECT_EQ(r.cardList, (std::vector<Card*>{C(Hearts(5)), C(Hearts(4))}));
}

TEST(MoveToStackTest, AnOrdinaryMoveLeavesACardOnItsOwnPileAloneButTheWandMovesIt) {
    CardTableDriver table;
    Ear ear;
    table.Arrange({{0, {Spades(5)}}, {1, {Clubs(9)}, 1}});
    ShareData::MoveToStack(C(Spades(5)), P(0), true, 0.25, false);
    // The report is checked without stepping a frame, so it has to be sent inside the call itself.
    EXPECT_FALSE(C(Spades(5))->IsMoving());
    // Nothing moved, yet the move completes: its report must not wait for a tween that never runs.
    EXPECT_EQ(ear.moves, std::vector<int>{0});
    ShareData::MoveToStack(C(Spades(5)), P(0), true, 0, true);
    EXPECT_TRUE(C(Spades(5))->IsMoving()) << "the wand's move is carried out";
    ShareData::MoveToStack(C(Clubs(9)), P(1), true, 0, true);
    EXPECT_TRUE(C(Clubs(9))->isUp) << "the wand turns its face-down card up";
    table.Settle();
    EXPECT_EQ(ear.moves, std::vector<int>{0}) << "the wand's animation reports its own move";
}

TEST(MoveToStackTest, AMoveWhoseLastCardIsSkippedStillCompletesOnTheCardThatMoved) {
    CardTableDriver table;
    Ear ear;
    table.Arrange({{0, {Spades(10)}}, {1, {Hearts(9)}}, {2, {Clubs(8)}}});
    // Raised by hand so that the check at the end can see the after-move handling lower it.
    table.manager->isCardMoving = true;
    // The last card already lies on its destination.
    ShareData::MoveToStack(std::vector<Card*>{C(Hearts(9)), C(Clubs(8))}, std::vector<Stack*>{P(0), P(2)}, 0,
                           true, 0.25, false);
    EXPECT_TRUE(ear.moves.empty());
    table.Settle();
    // The one report names pile 0, where the 9 went, although the last pair in the lists names
    // pile 2.
    EXPECT_EQ(ear.moves, std::vector<int>{0});
    EXPECT_FALSE(table.manager->isCardMoving) << "the after-move handling ran";
}

TEST(MoveToStackTest, DogFoodIsCollectedWhenTheMoveStartsAndOnlyOnAFoundation) {
    CardTableDriver table;
    Ear ear;
    auto& food = Tervalo::DogGameDataManager::Instance().tobrinFoodDataController;
    // The count lives in a singleton that outlasts the table, so it starts from zero here.
    food.ResetCurrCardGameDogFoodNumber();
    table.Arrange({{3, {Clubs(1)}}, {4, {Hearts(13)}}, {5, {Spades(12)}}});
    C(Clubs(1))->SetCardDogFood();
    C(Spades(12))->SetCardDogFood();
    table.Move(C(Spades(12)), P(4));
    EXPECT_EQ(C(Spades(12))->CardDoggFoodState, 1) << "a tableau pile collects nothing";
    // Read before the move, since the tween's start position must be where the card lay, not where
    // it is going.
    const auto from = C(Clubs(1))->WorldPosition();
    table.Move(C(Clubs(1)), P(8));
    EXPECT_EQ(C(Clubs(1))->CardDoggFoodState, 2) << "collected at once, before the tween ends";
    ASSERT_EQ(ear.food.size(), 1u);
    // The message carries the pile the card left, 3, not the foundation it goes to.
    EXPECT_EQ(ear.food[0].stackID, 3);
    EXPECT_EQ(ear.food[0].startPos, from);
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 1);
    table.Settle();
    table.Undo();
    table.Settle();
    table.Move(C(Clubs(1)), P(8));
    table.Settle();
    // State 2 survives the undo, which is what keeps the second trip to the foundation from
    // collecting again.
    EXPECT_EQ(ear.food.size(), 1u) << "collected once";
    EXPECT_EQ(C(Clubs(1))->CardDoggFoodState, 2) << "an undo does not give the food back";
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 1);
}

TEST(MoveToStackTest, APlayersDropCostsFiveOnTheTableauAndTurnsTheExposedCard) {
    CardTableDriver table;
    Ear ear;
    table.Arrange({{4, {Clubs(3), Hearts(7), Spades(6)}, 1}, {2, {Clubs(8)}}, {7, {Hearts(1), Hearts(2)}}});
    table.Move(C(Hearts(7)), P(2));
    // 1000 - 5, taken once for the move although two cards travel.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 995) << "at once";
    EXPECT_TRUE(C(Clubs(3))->isUp);
    ASSERT_EQ(CardTableDriver::Records().Count(), 1u);
    const auto& r = CardTableDriver::Records().Records().back();
    // Only the 7 was named in the move; the 6 lying on it goes along and is recorded after it.
    EXPECT_EQ(r.cardList, (std::vector<Card*>{C(Hearts(7)), C(Spades(6))}));
    // The turned card is stored in the same record as the move, so one undo step has both.
    EXPECT_EQ(r.flipCards, std::vector<Card*>{C(Clubs(3))});
    table.Settle();
    EXPECT_EQ(ear.moves, std::vector<int>{2});
    // From a foundation to the tableau: 5 points, nothing turned.
    table.Move(C(Hearts(2)), P(4));
    // The red 2 lands on the black 3 that the first drop turned up, and costs another 5.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 990);
    table.Settle();
    EXPECT_EQ(ear.moves, (std::vector<int>{2, 4}));
}

TEST(MoveToStackTest, OverlappingMovesEachCompleteOnTheirOwn) {
    CardTableDriver table;
    Ear ear;
    table.Arrange({{0, {Spades(10)}}, {1, {Hearts(9)}}, {2, {Hearts(13)}}, {3, {Clubs(12)}}});
    table.Move(C(Hearts(9)), P(0));
    // A move takes 15 frames. The second starts at frame 5, so at frame 15 the first is done and
    // the second has run 10; it ends at frame 20.
    testsupport::StepFrames(5);
    table.Move(C(Clubs(12)), P(2));  // starts while the first is under way
    testsupport::StepFrames(10);     // the first has had its 15 frames
    EXPECT_EQ(ear.moves, std::vector<int>{0});
    // The end of the first move must not finish or cancel the second one.
    EXPECT_TRUE(C(Clubs(12))->IsMoving());
    testsupport::StepFrames(5);
    EXPECT_EQ(ear.moves, (std::vector<int>{0, 2}));
    EXPECT_FALSE(table.controller->IsCardMoving());
}
