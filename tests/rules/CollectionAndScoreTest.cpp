// The automatic collection's safety rule, the win and the score of a move.
#include <gtest/gtest.h>

#include "cardtable/rules/KlondikeRules.h"
#include "support/RulesPosition.h"

using namespace Tervalo::rules;
using testsupport::RulesCard;
using testsupport::RulesPosition;

// The card's rank may differ by at most 2, in either direction, from the lower of the two
// foundations of the other colour. Over clubs 4 and spades 6, 6H gives 6 - 4 = 2 and passes, 7D
// gives 3 and fails, and AH gives 1 - 4 = -3 and fails too. Whether the card fits its own
// foundation is a separate question: 6H passes here with hearts still at 0.
TEST(CollectionSafety, WithinTwoRanksOfTheOtherColoursLowerFoundation) {
    struct Case {
        const char* name;
        std::array<int, 4> ranks;  // clubs, hearts, spades, diamonds
        const char* card;
        bool safe;
    };
    const Case cases[] = {
        {"an ace with nothing home", {0, 0, 0, 0}, "AC", true},
        {"a two with nothing home", {0, 0, 0, 0}, "2H", true},
        {"a three with nothing home", {0, 0, 0, 0}, "3H", false},
        {"black 4 over red 2 and 3", {3, 2, 3, 3}, "4C", true},
        {"black 5 over red 2 and 3", {4, 2, 4, 3}, "5C", false},
        {"red 5 while the black foundations stand at 3 and 6", {6, 4, 3, 4}, "5H", true},
        {"red 6 while the black foundations stand at 3 and 6", {6, 5, 3, 5}, "6D", false},
        {"own colour does not count", {0, 9, 0, 9}, "2H", true},
        {"a 3 of spades with nothing home", {0, 0, 0, 0}, "3S", false},
        {"red 6 over clubs 4 and spades 6", {4, 0, 6, 0}, "6H", true},
        {"red 2 over clubs 4 and spades 6", {4, 0, 6, 0}, "2D", true},
        {"red 7 over clubs 4 and spades 6", {4, 0, 6, 0}, "7D", false},
        {"red ace over clubs 4 and spades 6", {4, 0, 6, 0}, "AH", false},
        {"red 2 with both blacks at 5, though its ace is up", {5, 1, 5, 0}, "2H", false},
        {"the lower foundation of the other colour counts, empty as 0", {0, 6, 0, 0}, "3C", false},
        {"black 3 with hearts 6 and diamonds 7", {0, 6, 0, 7}, "3S", false},
        {"black 8 with hearts 6 and diamonds 7", {0, 6, 0, 7}, "8S", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SafeToCollect(c.ranks, RulesCard(c.card)), c.safe);
    }
    // The ranks are indexed by suit, not by pile: the hearts lie on pile 7, the first foundation,
    // yet their 2 lands at index 1.
    EXPECT_EQ(FoundationRanks(RulesPosition({{7, "AH 2H"}, {9, "AS"}})), (std::array<int, 4>{0, 2, 1, 0}));
}

TEST(Win, EveryFoundationFull) {
    Table t;
    EXPECT_FALSE(IsWon(t));
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r) t.Place(kFirstFoundation + f, CardOf(f, r), true);
    EXPECT_TRUE(IsWon(t));
    // One king back on the tableau leaves 51 cards home, which is enough to undo the win.
    t.Remove(CardOf(2, 13));
    t.Place(0, CardOf(2, 13), true);
    EXPECT_FALSE(IsWon(t));
}

TEST(Score, OfAMove) {
    struct Case {
        const char* name;
        std::vector<testsupport::RulesPile> piles;
        const char* move;
        int score;
    };
    // The same token M:14 is scored by what the position makes of it: a draw while the stock holds
    // a card, a turn-back when only the waste does, and 0 when both are empty.
    const std::vector<Case> cases = {
        {"a draw", {{14, "2C"}}, "M:14", kDrawScore},
        {"a turn-back", {{11, "2C"}}, "M:14", kTurnBackScore},
        {"a touch of nothing", {}, "M:14", 0},
        {"a drop on the tableau", {{0, "3H"}, {1, "2C"}}, "T:1-0-0", kTableauDropScore},
        {"a foundation card back on the tableau", {{0, "3H"}, {7, "AC 2C"}}, "T:7-1-0", kTableauDropScore},
        {"a card to a foundation", {{0, "AH"}}, "T:0-0-7", kFoundationCardScore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScoreOf(RulesPosition(c.piles), *Move::Parse(c.move)), c.score);
    }
    EXPECT_EQ(kStartScore, 1000);
    EXPECT_EQ(kDrawScore, -5);
    EXPECT_EQ(kTurnBackScore, -10);
    EXPECT_EQ(kFoundationCardScore, 100);
}

TEST(Score, PointValueByMoveKind) {
    struct Case {
        int from, to, value;
    };
    // PointsOf looks only at the two pile numbers, so it answers even for 8 -> 12, which no legal
    // move makes. Leaving a foundation for another kind of pile counts like entering one, 10,
    // while foundation to foundation gives 0. This scale is separate from ScoreOf: a card reaching
    // a foundation is 10 here and 100 there.
    for (const Case c : {Case{3, 3, 5}, Case{11, 2, 5}, Case{12, 9, 10}, Case{4, 8, 10}, Case{8, 0, 10},
                         Case{8, 12, 10}, Case{8, 9, 0}, Case{2, 5, 0}, Case{14, 11, 0}})
        EXPECT_EQ(PointsOf(c.from, c.to), c.value) << c.from << " -> " << c.to;
}
