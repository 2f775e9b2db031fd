// Card ids, card names and the one pile numbering.
#include <gtest/gtest.h>

#include "cardtable/rules/Cards.h"
#include "cardtable/rules/Piles.h"

using namespace Tervalo::rules;

// An id is suit times 13 plus rank minus 1, with the suits in the order clubs, hearts, spades,
// diamonds. 10H is 1 * 13 + 9 = 22 and QD is 3 * 13 + 11 = 50.
TEST(CardNames, NameAndIdGoBothWays) {
    struct Case {
        const char* name;
        int id;
    };
    const Case cases[] = {{"AC", 0}, {"KC", 12}, {"AH", 13}, {"10H", 22}, {"JS", 36}, {"QD", 50}, {"KD", 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardName(c.id), c.name);
        EXPECT_EQ(ParseCardName(c.name), c.id);
    }
    for (int id = 0; id < kCards; ++id) EXPECT_EQ(ParseCardName(CardName(id)), id) << id;
    EXPECT_EQ(ParseCardName("qd"), 50) << "either case";
    // "10" has a rank but no suit, 11C fails because a jack is written J, and nothing may follow
    // the suit, as KDD shows.
    for (const char* bad : {"", "A", "1C", "11C", "AX", "10", "KDD", "0H"})
        EXPECT_FALSE(ParseCardName(bad)) << bad;
    EXPECT_EQ(CardName(52), "none");
    EXPECT_EQ(CardName(kNoCard), "none");
}

TEST(CardNames, SuitRankAndColour) {
    struct Case {
        int id, suit, rank;
        bool red;
    };
    // CardOf undoes SuitOf and RankOf. For id 38, 38 / 13 gives suit 2 and the remainder 12 gives
    // rank 13, as ranks start at 1. The red suits are 1 and 3.
    for (const Case c :
         {Case{0, 0, 1, false}, Case{13, 1, 1, true}, Case{38, 2, 13, false}, Case{51, 3, 13, true}}) {
        EXPECT_EQ(SuitOf(c.id), c.suit) << c.id;
        EXPECT_EQ(RankOf(c.id), c.rank) << c.id;
        EXPECT_EQ(IsRed(c.id), c.red) << c.id;
        EXPECT_EQ(CardOf(c.suit, c.rank), c.id);
    }
}

TEST(PileIds, KindsAndNames) {
    struct Case {
        int pile;
        PileKind kind;
        const char* name;
    };
    const Case cases[] = {
        {0, PileKind::Tableau, "tableau 0"},
        {6, PileKind::Tableau, "tableau 6"},
        {7, PileKind::Foundation, "foundation 7"},
        {10, PileKind::Foundation, "foundation 10"},
        {11, PileKind::Waste, "waste 11"},
        {13, PileKind::Waste, "waste 13"},
        {14, PileKind::Stock, "stock"},
        {15, PileKind::None, "pile 15"},
        {-1, PileKind::None, "pile -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        EXPECT_EQ(KindOf(c.pile), c.kind);
        EXPECT_EQ(PileName(c.pile), c.name);
        // IsPile must agree with KindOf at both ends of the numbering, -1 and 15.
        EXPECT_EQ(IsPile(c.pile), c.kind != PileKind::None);
    }
}
