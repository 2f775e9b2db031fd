// The stock touch in both draw modes, the three waste slots and their tidy-up.
#include <gtest/gtest.h>

#include "cardtable/rules/KlondikeRules.h"
#include "support/RulesPosition.h"

using namespace Tervalo::rules;
using testsupport::RulesPosition;

namespace {

// The stock of 24 cards 0..23 with 23 on top; nothing else on the table.
Table StockOnly(int draw) {
    Table t(draw);
    // Cards are placed from the bottom up. The turn-back test compares its final table with a
    // fresh one from here, so order and facing both matter.
    for (int c = 0; c < 24; ++c) t.Place(kStock, c, false);
    return t;
}

// Lets the tests write plain int lists and turns them into bytes for comparison with a pile,
// bottom card first.
std::vector<uint8_t> Ids(std::initializer_list<int> ids) {
    return std::vector<uint8_t>(ids.begin(), ids.end());
}

}  // namespace

// Each touch pushes the waste along one slot: the card on 12 goes onto 13, the one on 11 goes to
// 12, and the new card takes 11. Four touches draw 23, 22, 21 and 20, which leaves 23 under 22 on
// slot 13.
TEST(StockTouch, DrawOneFansTheNewestCardsOverThreeSlots) {
    Table t = StockOnly(1);
    Apply(t, Move::Touch());
    EXPECT_EQ(t.Pile(11), Ids({23}));
    EXPECT_TRUE(t.Pile(12).empty());
    EXPECT_TRUE(t.FaceUp(23));
    for (int i = 0; i < 3; ++i) Apply(t, Move::Touch());
    EXPECT_EQ(t.Pile(11), Ids({20}));
    EXPECT_EQ(t.Pile(12), Ids({21}));
    EXPECT_EQ(t.Pile(13), Ids({23, 22}));
    EXPECT_EQ(t.Size(kStock), 20);
}

// The cards are laid from slot 13 to slot 11, so the last one drawn is the playable one. Eight
// touches use up the 24 cards: 0 and 1 lie on slots 11 and 12, and the other 22 have gathered on
// 13. The ninth touch finds the stock empty and turns the waste back.
TEST(StockTouch, DrawThreeSpreadsTheCardsAndTurnsTheWasteBack) {
    Table t = StockOnly(3);
    Apply(t, Move::Touch());
    EXPECT_EQ(t.Pile(13), Ids({23}));
    EXPECT_EQ(t.Pile(12), Ids({22}));
    EXPECT_EQ(t.Pile(11), Ids({21}));
    for (int i = 0; i < 7; ++i) Apply(t, Move::Touch());
    EXPECT_TRUE(t.Empty(kStock));
    EXPECT_EQ(t.Pile(11), Ids({0}));
    EXPECT_EQ(t.Pile(12), Ids({1}));
    EXPECT_EQ(t.Size(13), 22);
    // Turn-back: the stock gets its old order, the card drawn first on top again, face down.
    Apply(t, Move::Touch());
    EXPECT_TRUE(t.Empty(11) && t.Empty(12) && t.Empty(13));
    ASSERT_EQ(t.Size(kStock), 24);
    EXPECT_EQ(t.Top(kStock), 23);
    EXPECT_EQ(t.Pile(kStock).front(), 0);
    EXPECT_FALSE(t.FaceUp(23));
    EXPECT_EQ(t, StockOnly(3));
}

TEST(StockTouch, ShortDrawsOfThree) {
    struct Case {
        const char* name;
        const char* stock;  // bottom first
        const char* newest;
        const char* middle;
        const char* oldest;
    };
    // A short draw is set against slot 11 and leaves the older slots empty. From 3C 2C the top
    // card 2C comes first and lands on 12, then 3C lands on 11.
    const Case cases[] = {
        {"two cards left: the first drawn on 12, the second on 11", "3C 2C", "3C", "2C", ""},
        {"one card left", "2C", "2C", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t = RulesPosition({{14, c.stock}}, 3);
        Apply(t, Move::Touch());
        EXPECT_EQ(t, RulesPosition({{11, c.newest}, {12, c.middle}, {13, c.oldest}}, 3)) << t.ToString();
    }
}

TEST(StockTouch, AWasteCardPlayedAwayLetsTheOthersMoveUp) {
    // Draw three brings 5H (13), 6H (12) and AC (11); the ace goes home and the shift fills the gap.
    Table t = RulesPosition({{14, "AC 6H 5H"}}, 3);
    Apply(t, Move::Touch());
    EXPECT_EQ(WhyIllegal(t, Move::Cards(13, 0, 7)), "waste card is covered");
    // Apply tidies the waste itself: no ShiftWaste call follows, yet 6H goes from 12 to 11 and 5H
    // from 13 to 12.
    Apply(t, *Move::Parse("T:11-0-7"));
    EXPECT_EQ(t, RulesPosition({{7, "AC"}, {11, "6H"}, {12, "5H"}}, 3)) << t.ToString();
}

TEST(WasteShift, ClosesGapsFromTheNewestSlot) {
    struct Case {
        const char* name;
        std::vector<testsupport::RulesPile> before, after;
    };
    // One call moves a card by one slot at most. With only 13 filled, its top card 5C stops at 12
    // and 11 stays empty. 5C can still be played, since slot 12 is free whenever 11 is empty.
    const std::vector<Case> cases = {
        {"both 11 and 12 hold cards: nothing",
         {{11, "2C"}, {12, "3C"}, {13, "4C"}},
         {{11, "2C"}, {12, "3C"}, {13, "4C"}}},
        {"11 empty: 12 and 13 move up one",
         {{12, "3C"}, {13, "4C 5C"}},
         {{11, "3C"}, {12, "5C"}, {13, "4C"}}},
        {"12 empty: 13's top comes to 12", {{11, "2C"}, {13, "4C 5C"}}, {{11, "2C"}, {12, "5C"}, {13, "4C"}}},
        {"only 13: one card to 12", {{13, "4C 5C"}}, {{12, "5C"}, {13, "4C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t = RulesPosition(c.before);
        ShiftWaste(t);
        EXPECT_EQ(t, RulesPosition(c.after)) << t.ToString();
    }
}
