#include <gtest/gtest.h>

#include <stdexcept>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::CardGame;
using Tervalo::Stack;

// Which moves are legal, the hint order and the point values are the rules core's (tests/rules); the random
// play test holds the table to the core. Here: the rule-set base's own operations on the scene's piles.

TEST(KlondikeRulesTest, PlacementTestOfTheBaseRules) {
    CardTableDriver table;
    // Pile 0: black 9 face down under the red 7 of hearts (face up, its lowest face-up card).
    table.Arrange({{0, {Spades(9), Hearts(7)}, 1}});
    const auto& rules = CardTableDriver::Rules();
    using M = CardGame::PlayMode;
    using D = CardGame::PlayMode3;
    struct Case {
        const char* name;
        int pile, card;
        M mode;
        D dir;
        bool isTop, expected;
    };
    const Case cases[] = {
        {"black 6 on the red 7", 0, Spades(6), M::ALTERNATING_COLOR, D::DESCENDING, true, true},
        {"red 6 on the red 7", 0, Diamonds(6), M::ALTERNATING_COLOR, D::DESCENDING, true, false},
        {"black 8 below the red 7", 0, Clubs(8), M::ALTERNATING_COLOR, D::DESCENDING, false, true},
        {"black 6 below the red 7", 0, Clubs(6), M::ALTERNATING_COLOR, D::DESCENDING, false, false},
        {"heart 8 on the heart 7 ascending", 0, Hearts(8), M::SAME_FAMILY, D::ASCENDING, true, true},
        {"diamond 8 on the heart 7 same family", 0, Diamonds(8), M::SAME_FAMILY, D::ASCENDING, true, false},
        {"diamond 8 same colour", 0, Diamonds(8), M::SAME_COLOR, D::ASCENDING, true, true},
        {"any 8 when colour does not matter", 0, Clubs(8), M::DOESNT_MATTER, D::ASCENDING, true, true},
        {"any card on an empty pile", 5, Clubs(4), M::SAME_FAMILY, D::ASCENDING, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules.CanCardBePlaced(*P(c.pile), *C(c.card), c.mode, c.dir, c.isTop), c.expected);
    }
}

TEST(KlondikeRulesTest, RunsAndEqualRanks) {
    CardTableDriver table;
    table.Arrange({{0, {Clubs(13), Hearts(12), Spades(11), Diamonds(10)}},
                   {1, {Clubs(5), Hearts(9), Clubs(8)}, 1},
                   {2, {Spades(9)}}});
    const auto& rules = CardTableDriver::Rules();
    using M = CardGame::PlayMode;
    EXPECT_TRUE(rules.TestCardsUpToTop(*P(0), 0, M::ALTERNATING_COLOR));
    EXPECT_TRUE(rules.TestCardsUpToTop(*P(0), 3, M::ALTERNATING_COLOR)) << "the top card alone";
    EXPECT_FALSE(rules.TestCardsUpToTop(*P(0), 0, M::SAME_COLOR));
    EXPECT_FALSE(rules.TestCardsUpToTop(*P(1), 0, M::ALTERNATING_COLOR)) << "a face-down card in the run";
    EXPECT_TRUE(rules.TestCardsUpToTop(*P(1), 1, M::ALTERNATING_COLOR));
    using M2 = CardGame::PlayMode2;
    EXPECT_TRUE(rules.SameCardOnOtherStack(*C(Clubs(8)), *P(2), M2::SAME_VALUE));
    EXPECT_FALSE(rules.SameCardOnOtherStack(*C(Clubs(8)), *P(2), M2::SAME_VALUE_AND_FAMILY));
    EXPECT_FALSE(rules.SameCardOnOtherStack(*C(Clubs(8)), *P(2), M2::SAME_VALUE_AND_COLOR));
    EXPECT_FALSE(rules.SameCardOnOtherStack(*C(Hearts(9)), *P(2), M2::SAME_VALUE)) << "face-down card below";
    EXPECT_FALSE(rules.SameCardOnOtherStack(*C(Clubs(8)), *P(5), M2::SAME_VALUE)) << "empty other pile";
}

TEST(KlondikeRulesTest, PileIdsAndConfigurationGuards) {
    CardTableDriver table;
    auto& rules = CardTableDriver::Rules();
    EXPECT_FALSE(rules.DiscardStacksContain(14));
    EXPECT_TRUE(rules.DiscardStacksContain(11));
    EXPECT_TRUE(rules.DiscardStacksContain(13));
    EXPECT_FALSE(rules.DiscardStacksContain(10));
    EXPECT_TRUE(rules.MainStacksContain(14));
    EXPECT_TRUE(rules.MainStacksContain(20));
    EXPECT_FALSE(rules.MainStacksContain(13));
    EXPECT_TRUE(rules.FoundationStacksContain(7));
    EXPECT_TRUE(rules.FoundationStacksContain(10));
    EXPECT_FALSE(rules.FoundationStacksContain(6));
    EXPECT_FALSE(rules.FoundationStacksContain(11));
    EXPECT_THROW(rules.SetCardFamilies(0, 1, 2, 3), std::invalid_argument);
    EXPECT_EQ(rules.CardDrawablesOrder(), (std::array<int, 4>{1, 2, 3, 4}));
    rules.SetDirections({1, 2, 3, 4, 0, 9});
    using SD = Stack::SpacingDirection;
    EXPECT_EQ(*rules.Directions(),
              (std::vector<SD>{SD::DOWN, SD::UP, SD::LEFT, SD::RIGHT, SD::NONE, SD::NONE}));
    EXPECT_EQ(rules.GetMainStack(), P(14));
    EXPECT_EQ(rules.GetDiscardStack(), P(11));
    EXPECT_EQ(rules.GetLastTableauStack(), P(6));
}

TEST(KlondikeRulesTest, DoubleTapPrefersAFoundationAndSendsABottomKingOnlyToAnEmptyPile) {
    CardTableDriver table;
    table.Arrange({{0, {Clubs(13)}},
                   {1, {Hearts(12)}},
                   {2, {Diamonds(5), Spades(13)}, 1},
                   {4, {Hearts(2), Clubs(2)}},
                   {7, {Clubs(1)}},
                   {8, {Hearts(1)}}});
    auto& rules = CardTableDriver::Rules();
    // The clubs 2 goes to its foundation rather than nowhere else.
    EXPECT_EQ(rules.DoubleTapTest(*C(Clubs(2))), P(7));
    // A bottom king stays unless a tableau pile is empty: pile 3 is.
    EXPECT_EQ(rules.DoubleTapTest(*C(Clubs(13))), P(3));
    // The queen of hearts goes onto the black king in pile 0... or the spade king, pile 0 first.
    EXPECT_EQ(rules.DoubleTapTest(*C(Hearts(12))), P(0));
    // A king that is not at the bottom goes to the first empty pile.
    EXPECT_EQ(rules.DoubleTapTest(*C(Spades(13))), P(3));
    auto tap = rules.DoubleTap(*C(Clubs(2)));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->cardId(), Clubs(2));
    EXPECT_EQ(tap->stackId(), 7);
    // The hearts 2 lies under the clubs 2: not the top card, and no tableau takes it.
    EXPECT_EQ(rules.DoubleTapTest(*C(Hearts(2))), nullptr);
}

TEST(KlondikeRulesTest, WinAndPlayOutTests) {
    CardTableDriver table;
    auto& rules = CardTableDriver::Rules();
    table.Arrange({{0, {Clubs(4), Hearts(3)}, 1}, {14, {Spades(5)}}});
    EXPECT_FALSE(rules.AutoCompleteStartTest()) << "a face-down tableau card";
    table.Arrange({{0, {Clubs(4), Hearts(3)}}, {14, {Spades(5)}}, {11, {Diamonds(2)}}});
    EXPECT_TRUE(rules.AutoCompleteStartTest()) << "stock and waste do not count";
    EXPECT_FALSE(rules.WinTest());

    // The play-out's next card: foundation 7 before 8, tableau tops before waste cards, deep waste cards too.
    table.Arrange(
        {{0, {Hearts(2)}}, {1, {Clubs(2)}}, {7, {Clubs(1)}}, {8, {Hearts(1)}}, {13, {Spades(1), Clubs(9)}}});
    auto next = rules.AutoCompletePhaseTwo();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->cardId(), Clubs(2));
    EXPECT_EQ(next->stackId(), 7);
    table.Arrange({{13, {Spades(1), Clubs(9)}}});
    next = rules.AutoCompletePhaseTwo();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->cardId(), Spades(1));
    EXPECT_EQ(next->stackId(), 7);

    std::vector<CardTableDriver::Placed> full;
    for (int f = 0; f < 4; ++f) {
        std::vector<int> ids;
        for (int r = 0; r < 13; ++r) ids.push_back(f * 13 + r);
        full.push_back({7 + f, ids});
    }
    table.Arrange(full);
    EXPECT_TRUE(rules.WinTest());
}

TEST(KlondikeRulesTest, TheSceneAsksTheCore) {
    // One case of each question the scene hands to the core, so a broken link shows here.
    CardTableDriver table;
    table.Arrange(
        {{0, {Spades(7)}}, {2, {Hearts(8)}}, {11, {Diamonds(6)}}, {12, {Clubs(6)}}, {7, {Hearts(1)}}});
    auto& rules = CardTableDriver::Rules();
    EXPECT_TRUE(table.Legal(C(Diamonds(6)), P(0)));
    EXPECT_FALSE(table.Legal(C(Clubs(6)), P(2))) << "slot 12 under slot 11";
    EXPECT_FALSE(rules.AddCardToMovementTest(*C(Clubs(6))));
    const auto hint = rules.HintTest();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->cardId(), Spades(7));
    EXPECT_EQ(hint->stackId(), 2);
    EXPECT_EQ(rules.AddPointsToScore({}, {11}, {2}, false), 5);
    EXPECT_FALSE(rules.WinTest());
}

TEST(KlondikeRulesTest, TheLongestRunThatCanLeaveItsPileGoesToTheLastEmptyPile) {
    CardTableDriver table;
    auto& rules = CardTableDriver::Rules();
    using M = CardGame::PlayMode;
    // Pile 1: a king run of three on a face-down card; pile 2: a king run of two on a face-down card;
    // pile 3: a king at the bottom (never a candidate); piles 4 and 5 empty. The search looks at piles 0 to
    // 9, foundations included, so aces fill 7 to 9 and 5 is the last empty one.
    table.Arrange({{7, {Clubs(1)}},
                   {8, {Hearts(1)}},
                   {9, {Spades(1)}},
                   {0, {Clubs(2)}},
                   {1, {Hearts(4), Spades(13), Hearts(12), Clubs(11)}, 1},
                   {2, {Hearts(5), Clubs(13), Diamonds(12)}, 1},
                   {3, {Diamonds(13)}},
                   {6, {Spades(3)}}});
    auto best = rules.FindBestSequenceToMoveToEmptyStack(M::ALTERNATING_COLOR);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->cardId(), Spades(13));
    EXPECT_EQ(best->stackId(), 5);
    // Moved away from pile 5 a moment ago: not offered back. The oldest record never counts.
    CardTableDriver::Records().Add({C(Hearts(4))}, {P(6)});
    CardTableDriver::Records().Add({C(Spades(13))}, {P(5)});
    EXPECT_FALSE(rules.FindBestSequenceToMoveToEmptyStack(M::ALTERNATING_COLOR));
    EXPECT_TRUE(rules.MovementDoneRecently(*C(Spades(13)), *P(5)));
    EXPECT_FALSE(rules.MovementDoneRecently(*C(Hearts(4)), *P(6))) << "the oldest record";
    for (int i = 0; i < 5; ++i) CardTableDriver::Records().Add({C(Clubs(2))}, {P(0)});
    EXPECT_FALSE(rules.MovementDoneRecently(*C(Spades(13)), *P(5))) << "older than the five newest";
}
