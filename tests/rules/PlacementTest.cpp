// Where a card may go and what may be picked up.
#include <gtest/gtest.h>

#include "cardtable/rules/KlondikeRules.h"
#include "support/RulesPosition.h"

using namespace Tervalo::rules;
using testsupport::RulesCard;
using testsupport::RulesPosition;

namespace {

// Finds the card on the table, so it must be in play. The move takes along whatever lies on top of
// it: 8S on pile 3 gives index 1 and carries the 7H.
Move MoveOf(const Table& t, const char* card, int to) {
    const int id = RulesCard(card);
    return Move::Cards(t.PileOf(id), t.IndexOf(id), to);
}

}  // namespace

// The parameter is the draw mode, which goes into RulesPosition. The legality of a move must not
// depend on it.
class Placement : public ::testing::TestWithParam<int> {};

TEST_P(Placement, WhereAPlayerMayDropAndWhatMayBePickedUp) {
    const Table t = RulesPosition({{0, "7S"},
                                   {1, "KC | QH"},
                                   {3, "9H 8S 7H"},
                                   {7, "AH 2H"},
                                   {11, "6D"},
                                   {12, "6C"},
                                   {13, "KD"},
                                   {14, "AC AS"}},
                                  GetParam());
    struct Case {
        const char* name;
        const char* card;
        int pile;
        const char* why;  // "" when legal
    };
    // WhyIllegal gives a single reason, so rows that break several rules also pin which check
    // comes first. 6C may neither leave slot 12 nor lie on the black 7, and the covered waste card
    // is what gets reported. The 8S run would not fit on 2H either, but the one-card rule is met
    // first. KD, KC and AS would suit their targets, so only the place they are taken from stops
    // them.
    const Case cases[] = {
        {"red 6 from the waste onto the black 7", "6D", 0, ""},
        {"red 6 onto the red 7", "6D", 3, "tableau pile refuses the card"},
        {"a king from slot 13 covered by 11 and 12", "KD", 2, "waste card is covered"},
        {"slot 12 while slot 11 holds a card", "6C", 0, "waste card is covered"},
        {"the queen run onto an empty tableau", "QH", 2, "tableau pile refuses the card"},
        {"the heart 7 onto the black 8 it lies on", "7H", 3, "move onto the same pile"},
        {"the heart 3 is not in play; the heart 7 onto the foundation", "7H", 7,
         "foundation refuses the card"},
        {"the red 7 onto an empty foundation", "7H", 8, "foundation refuses the card"},
        {"a run of two onto a foundation", "8S", 7, "a foundation takes one card"},
        {"a face-down card", "KC", 2, "card is face down"},
        {"the spade 8 run onto the red 9 it lies on", "8S", 3, "move onto the same pile"},
        {"nothing goes onto the waste", "7S", 11, "pile out of range"},
        {"the stock is not taken from", "AS", 8, "pile out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhyIllegal(t, MoveOf(t, c.card, c.pile)), c.why);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDrawModes, Placement, ::testing::Values(1, 3));

// Plain tests can share the name Placement with the parameterised ones, because GoogleTest
// registers those under BothDrawModes/Placement.
TEST(Placement, CardRulesOnTheirOwn) {
    struct Case {
        const char* name;
        int pile;
        const char* top;  // "" for an empty pile
        const char* card;
        bool takes;
    };
    // PileTakes knows only the pile number, its top card and the new card, so no table is needed.
    // An empty foundation is not tied to a suit by its position: diamonds, suit 3, may open pile
    // 9, the third foundation.
    const Case cases[] = {
        {"black 6 on the red 7", 0, "7H", "6S", true},
        {"red 6 on the red 7", 0, "7H", "6D", false},
        {"black 8 on the red 7", 0, "7H", "8C", false},
        {"a king on an empty tableau pile", 4, "", "KH", true},
        {"a queen on an empty tableau pile", 4, "", "QH", false},
        {"heart 8 on the heart 7 foundation", 8, "7H", "8H", true},
        {"diamond 8 on the heart 7 foundation", 8, "7H", "8D", false},
        {"heart 6 on the heart 7 foundation", 8, "7H", "6H", false},
        {"an ace on an empty foundation", 9, "", "AD", true},
        {"a two on an empty foundation", 9, "", "2D", false},
        {"nothing onto the waste", 11, "", "KH", false},
        {"nothing onto the stock", 14, "", "AH", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int top = *c.top ? RulesCard(c.top) : kNoCard;
        EXPECT_EQ(PileTakes(c.pile, top, RulesCard(c.card)), c.takes);
    }
    // The first argument is the card being placed and the second is the card it would lie on.
    // Swapping them turns the rank test around.
    EXPECT_TRUE(FitsBelow(RulesCard("7H"), RulesCard("8C"))) << "black 8 below the red 7";
    EXPECT_FALSE(FitsBelow(RulesCard("7H"), RulesCard("6C"))) << "black 6 below the red 7";
    EXPECT_FALSE(FitsBelow(RulesCard("7H"), RulesCard("8D"))) << "red 8 below the red 7";
}

TEST(Placement, WasteSlotsFreeFromTheNewest) {
    struct Case {
        int slot;
        bool newestEmpty, middleEmpty, free;
    };
    // Slot 11 is free even with both flags false, slot 12 needs 11 empty, and slot 13 needs 11 and
    // 12 empty. One of the two is not enough for 13, as its first two rows show.
    for (const Case c :
         {Case{11, false, false, true}, Case{12, false, true, false}, Case{12, true, false, true},
          Case{13, true, false, false}, Case{13, false, true, false}, Case{13, true, true, true}})
        EXPECT_EQ(WasteSlotFree(c.slot, c.newestEmpty, c.middleEmpty), c.free)
            << c.slot << " " << c.newestEmpty << c.middleEmpty;
}

TEST(Placement, RunsAndTokensTheGameRefuses) {
    // Pile 0: clubs 2; pile 1: hearts 3 on a face-down card; pile 2: spade king on one; stock: clubs ace.
    const Table t = RulesPosition({{0, "2C"}, {1, "4S | 3H"}, {2, "5S | KS"}, {14, "AC"}});
    struct Case {
        const char* token;
        const char* why;
    };
    // Indexes count from the bottom and include face-down cards, so on pile 1 index 0 is 4S and
    // index 1 is 3H. The range message has two causes here: 15 is no pile at all, while 14 is a
    // pile from which no cards are carried.
    const Case cases[] = {
        {"T:0-0-7", "foundation refuses the card"},
        {"T:1-1-0", "tableau pile refuses the card"},
        {"T:0-0-1", ""},
        {"T:1-0-2", "card is face down"},
        {"T:1-1-2", "tableau pile refuses the card"},
        {"T:14-0-0", "pile out of range"},
        {"T:1-9-0", "no card at that index"},
        {"T:1-1-15", "pile out of range"},
        {"M:14", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(WhyIllegal(t, *Move::Parse(c.token)), c.why);
    }
    // The last argument is the index where the run starts. From there to the top each card must be
    // face up, one rank lower and of the other colour than the one beneath it.
    EXPECT_TRUE(IsRun(RulesPosition({{0, "KC QH JS 10D"}}), 0, 0));
    EXPECT_TRUE(IsRun(RulesPosition({{0, "KC QH JS 10D"}}), 0, 3)) << "the top card alone";
    EXPECT_FALSE(IsRun(RulesPosition({{0, "KC QH JH"}}), 0, 0)) << "same colour";
    EXPECT_FALSE(IsRun(RulesPosition({{0, "5C | 9H 8C"}}), 0, 0)) << "a face-down card in the run";
    // 10S would take the 9H, and 9H 8C is in order, so the refusal comes from the 8D on the 8C
    // alone.
    EXPECT_EQ(WhyIllegal(RulesPosition({{0, "9H 8C 8D"}, {1, "10S"}}), Move::Cards(0, 0, 1)), "not a run");
    EXPECT_EQ(WhyIllegal(RulesPosition({{0, "9H"}, {1, "AC | 10S"}}), Move::Cards(0, 0, 1)), "");
    EXPECT_EQ(WhyIllegal(RulesPosition({{7, "AC 2C"}, {1, "3H"}}), Move::Cards(7, 1, 1)), "")
        << "a foundation card back onto the tableau";
    EXPECT_EQ(WhyIllegal(RulesPosition({{0, "2C"}}), Move::Touch()),
              "stock touch with stock and waste empty");
}

TEST(Placement, LegalMovesListsEveryMoveOnce) {
    // QD cannot move because KC is covered by QH, and the 3C in the stock takes part only through
    // the touch.
    const Table t = RulesPosition({{0, "KC QH"}, {1, "JS"}, {2, "QD"}, {7, "AH"}, {11, "2H"}, {14, "3C"}});
    std::vector<std::string> got;
    // The comparison fixes the order as well as the moves: the stock touch, then source piles
    // upwards, then targets upwards. The list is wider than the hint, since it includes a king
    // going from the bottom of one pile to an empty one and an ace changing foundations.
    for (const Move& m : LegalMoves(t)) got.push_back(m.ToString());
    // The king run to each empty pile, the jack onto either red queen, the ace to each empty foundation.
    EXPECT_EQ(got, (std::vector<std::string>{"M:14", "T:0-0-3", "T:0-0-4", "T:0-0-5", "T:0-0-6", "T:1-0-0",
                                             "T:1-0-2", "T:7-0-8", "T:7-0-9", "T:7-0-10", "T:11-0-7"}));
}
