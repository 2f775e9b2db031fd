// The order in which the player's hint looks for a move.
#include <gtest/gtest.h>

#include "cardtable/rules/KlondikeRules.h"
#include "support/RulesPosition.h"

using namespace Tervalo::rules;
using testsupport::RulesPile;
using testsupport::RulesPosition;

TEST(HintOrder, FirstMoveFound) {
    struct Case {
        const char* name;
        std::vector<RulesPile> piles;
        const char* hint;  // a move token, or "none"
    };
    // The search goes pile by pile, and for a move within the tableau it tries a pile's lowest
    // face-up card. That is why the fifth position gives none although 2S would fit on 3H: the
    // lowest face-up card there is AD. One exception is a card lying on the very card a foundation
    // needs next, as with 6H on 2C while clubs stand at the ace. T:0-2-1 counts the face-down 9C
    // as index 0.
    const std::vector<Case> cases = {
        {"pile by pile: the lowest face-up card of pile 1 before pile 2's top to its foundation",
         {{0, "9S"}, {1, "8H"}, {2, "2C"}, {7, "AC"}},
         "T:1-0-0"},
        {"a tableau top to a foundation", {{2, "2C"}, {7, "AC"}}, "T:2-0-7"},
        {"never a bottom king to the tableau", {{0, "KH"}}, "none"},
        {"an ace goes to a foundation, never onto a black 2", {{0, "2S"}, {1, "AD"}}, "T:1-0-7"},
        {"a face-up ace is never moved as the lowest card of its pile",
         {{0, "5C | AD 2S"}, {1, "3H"}},
         "none"},
        {"a king over face-down cards goes to the first empty pile", {{0, "5C | KH"}, {1, "QS"}}, "T:0-1-2"},
        {"free the next foundation card", {{0, "9C | 2C 6H"}, {1, "7S"}, {7, "AC"}}, "T:0-2-1"},
        {"the waste card to a foundation before the tableau", {{0, "3S"}, {8, "AH"}, {11, "2H"}}, "T:11-0-8"},
        {"the waste card to the tableau", {{0, "3S"}, {12, "2H"}}, "T:12-0-0"},
        {"only the playable waste card counts", {{0, "3S"}, {11, "9H"}, {12, "2H"}}, "none"},
        {"nothing to do", {{0, "3S"}, {11, "9H"}}, "none"},
        {"a full foundation asks for nothing",
         {{7, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"}, {0, "4H"}},
         "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty hint speaks only of card moves. With 9H on the waste a stock touch would still
        // be legal, as a turn-back, but the hint does not name it.
        const auto hint = Hint(RulesPosition(c.piles));
        EXPECT_EQ(hint ? hint->ToString() : "none", c.hint);
    }
    // While the player holds a run no foundation is offered.
    EXPECT_EQ(Hint(RulesPosition({{2, "2C"}, {7, "AC"}}), false), std::nullopt);
    // With the foundations left out, the 2H that went to pile 8 above goes onto the 3S instead.
    EXPECT_EQ(Hint(RulesPosition({{0, "3S"}, {8, "AH"}, {11, "2H"}}), false)->ToString(), "T:11-0-0");
}

TEST(DoubleTap, TargetOfATappedCard) {
    // Piles 3, 5 and 6 are empty, so the first empty pile is 3. Unlike the hint, a tap also moves
    // a king that already lies at the bottom. A target of -1 means there is none.
    const Table t = RulesPosition({{0, "KC"}, {1, "QH"}, {2, "5D | KS"}, {4, "2H 2C"}, {7, "AC"}, {8, "AH"}});
    struct Case {
        const char* name;
        int pile, index, target;
    };
    const Case cases[] = {
        {"the clubs 2 goes to its foundation rather than anywhere else", 4, 1, 7},
        {"a bottom king stays unless a tableau pile is empty: pile 3 is", 0, 0, 3},
        {"the queen of hearts onto the first black king, pile 0", 1, 0, 0},
        {"a king that is not at the bottom goes to the first empty pile", 2, 1, 3},
        {"the hearts 2 under the clubs 2: not the top card, and no tableau takes it", 4, 0, -1},
        {"a face-down card goes nowhere", 2, 0, -1},
        {"no card there", 5, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DoubleTapTarget(t, c.pile, c.index), c.target);
    }
}
