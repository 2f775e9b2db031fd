#include <gtest/gtest.h>

#include <stdexcept>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::CardGame;
using Tervalo::Stack;

class KlondikePlacement : public ::testing::TestWithParam<int> {};

TEST_P(KlondikePlacement, WhereAPlayerMayDropAndWhatMayBePickedUp) {
    CardTableDriver table;
    table.Arrange({{0, {Spades(7)}},
                   {1, {Clubs(13), Hearts(12)}, 1},
                   {3, {Hearts(9), Spades(8), Hearts(7)}},
                   {7, {Hearts(1), Hearts(2)}},
                   {11, {Diamonds(6)}},
                   {12, {Clubs(6)}},
                   {13, {Diamonds(13)}},
                   {14, {Clubs(1), Spades(1)}, 2}},
                  GetParam());
    struct Case {
        const char* name;
        int card, pile;
        bool legal;
    };
    const Case cases[] = {
        {"red 6 from the waste onto the black 7", Diamonds(6), 0, true},
        {"red 6 onto the red 7", Diamonds(6), 3, false},
        {"a king onto an empty tableau", Diamonds(13), 2, false},  // slot 13 is covered by 11 and 12
        {"the queen run onto an empty tableau", Hearts(12), 2, false},
        {"the heart 7 onto the black 8 it lies on", Hearts(7), 3, false},
        {"the heart 3 is not in play; the heart 7 onto the foundation", Hearts(7), 7, false},
        {"the red 7 onto an empty foundation", Hearts(7), 8, false},
        {"a run of two onto a foundation", Spades(8), 7, false},
        {"the spade 8 run onto the red 9 it lies on", Spades(8), 3, false},
        {"slot 12 while slot 11 holds a card", Clubs(6), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.Legal(C(c.card), P(c.pile)), c.legal);
    }
    // Pick-up: slot 12 only once 11 is empty, slot 13 only once both are.
    auto& rules = CardTableDriver::Rules();
    EXPECT_TRUE(rules.AddCardToMovementTest(*C(Diamonds(6))));
    EXPECT_FALSE(rules.AddCardToMovementTest(*C(Clubs(6))));
    EXPECT_FALSE(rules.AddCardToMovementTest(*C(Diamonds(13))));
    table.Move(C(Diamonds(6)), P(0));
    table.FinishMoves();
    EXPECT_TRUE(rules.AddCardToMovementTest(*C(Clubs(6))) || P(11)->GetTopCard() == C(Clubs(6)))
        << "the shift moved slot 12's card up";
    P(11)->Reset();
    P(12)->Reset();
    C(Clubs(6))->stack = nullptr;
    EXPECT_TRUE(rules.AddCardToMovementTest(*C(Diamonds(13))));
    EXPECT_TRUE(table.Legal(C(Diamonds(13)), P(2))) << "a king onto an empty tableau";
    // An empty foundation takes an ace only; a foundation builds up by suit.
    Card* spadeAce = C(Spades(1));
    P(14)->RemoveCard(spadeAce);
    P(12)->AddCard(spadeAce);
    EXPECT_TRUE(table.Legal(spadeAce, P(8)));
    EXPECT_FALSE(table.Legal(spadeAce, P(7))) << "the hearts foundation";
}

INSTANTIATE_TEST_SUITE_P(BothDrawModes, KlondikePlacement, ::testing::Values(1, 3));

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

TEST(KlondikeRulesTest, HintSearchOrder) {
    CardTableDriver table;
    struct Case {
        const char* name;
        std::vector<CardTableDriver::Placed> piles;
        int card, pile;  // -1: no hint
    };
    const std::vector<Case> cases = {
        {"a tableau top to its foundation first",
         {{0, {Spades(9)}}, {1, {Hearts(8)}}, {2, {Clubs(2)}}, {7, {Clubs(1)}}},
         Hearts(8),
         0},
        {"a tableau top to a foundation", {{2, {Clubs(2)}}, {7, {Clubs(1)}}}, Clubs(2), 7},
        {"never a bottom king to the tableau", {{0, {Hearts(13)}}, {1, {}}}, -1, -1},
        {"an ace goes to a foundation, never onto a black 2",
         {{0, {Spades(2)}}, {1, {Diamonds(1)}}},
         Diamonds(1),
         7},
        {"free the next foundation card",
         {{0, {Clubs(9), Clubs(2), Hearts(6)}, 1}, {1, {Spades(7)}}, {7, {Clubs(1)}}},
         Hearts(6),
         1},
        {"the waste card to a foundation before the tableau",
         {{0, {Spades(3)}}, {8, {Hearts(1)}}, {11, {Hearts(2)}}},
         Hearts(2),
         8},
        {"the waste card to the tableau", {{0, {Spades(3)}}, {12, {Hearts(2)}}}, Hearts(2), 0},
        {"nothing to do", {{0, {Spades(3)}}, {11, {Hearts(9)}}}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.Arrange(c.piles);
        const auto hint = CardTableDriver::Rules().HintTest();
        if (c.card < 0) {
            EXPECT_FALSE(hint) << hint->ToString();
        } else {
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->cardId(), c.card);
            EXPECT_EQ(hint->stackId(), c.pile);
        }
    }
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

TEST(KlondikeRulesTest, PointValueByMoveKind) {
    CardTableDriver table;
    const auto& rules = CardTableDriver::Rules();
    struct Case {
        int from, to, value;
    };
    for (const Case c : {Case{3, 3, 5}, Case{11, 2, 5}, Case{12, 9, 10}, Case{4, 8, 10}, Case{8, 0, 10},
                         Case{8, 12, 10}, Case{8, 9, 0}, Case{2, 5, 0}, Case{14, 11, 0}}) {
        EXPECT_EQ(rules.AddPointsToScore({}, {c.from}, {c.to}, false), c.value) << c.from << " -> " << c.to;
    }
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
