// The built-in lists of row ids that the deal source is made with.
#include <gtest/gtest.h>

#include <set>

#include "DealSourceTest.h"

using Tervalo::LevelManager;

namespace {
// Checks the deal source's built-in id lists as plain data: the short ones in full, the long daily
// ones by size, chosen positions, range and uniqueness. The tests write a database without tables
// before Start(), so nothing in the lists can come from rows. The caching queries fail on such a
// database, and these tests do not look at the error lines that follow.
class LevelListsTest : public dealtest::DealSourceTest {};
}  // namespace

TEST_F(LevelListsTest, FirstFortyGamesAndEasyList) {
    UseTables({});
    auto& m = Start();
    // Order and duplicates both matter, since classic game n takes entry n - 1. Row 791 stands at
    // positions 6 and 16, so games 7 and 17 deal the same row.
    EXPECT_EQ(
        m.topTwentyLvCode,
        (std::vector<int>{7,    2,    1440, 515,  4,    5,    791,  1010, 8,    4828, 1611, 407,  1349, 1583,
                          314,  12,   791,  4556, 5199, 1047, 1050, 992,  506,  1473, 1224, 1589, 2237, 1068,
                          3971, 1707, 2199, 1094, 3203, 3749, 3570, 112,  3979, 4671, 2015, 118}));
    EXPECT_EQ(m.easyList5, (std::vector<int>{3, 6, 10, 11, 14, 15, 16, 18, 20, 23, 24, 26, 28, 30, 37}));
    EXPECT_TRUE(m.playedEasyList.empty());
    EXPECT_TRUE(m.playedPassList_1.empty());
    EXPECT_TRUE(m.playedPassList_3.empty());
    EXPECT_TRUE(m.easyPlayDict.empty());
}

TEST_F(LevelListsTest, DailyListsHoldTheirFixedEntries) {
    UseTables({});
    auto& m = Start();
    struct Case {
        const std::vector<int>* list;
        size_t position;
        int id;
    };
    // The day of the year is used as the position, so day 1 takes entry 1 and not entry 0.
    // Positions 59 to 61 surround the end of February, 365 and 366 are the last days of a common
    // and a leap year, and the highest positions fix the end of each list.
    const Case cases[] = {
        {&m.passList_1, 0, 1},       {&m.passList_1, 1, 2},       {&m.passList_1, 2, 3},
        {&m.passList_1, 3, 5},       {&m.passList_1, 59, 4168},   {&m.passList_1, 60, 4209},
        {&m.passList_1, 61, 4533},   {&m.passList_1, 365, 5786},  {&m.passList_1, 366, 5925},
        {&m.passList_1, 5071, 3978}, {&m.passList_1, 5072, 3841}, {&m.passList_1, 5073, 1093},
        {&m.passList_3, 0, 1076},    {&m.passList_3, 1, 2889},    {&m.passList_3, 2, 1159},
        {&m.passList_3, 3, 3853},    {&m.passList_3, 4, 4837},    {&m.passList_3, 59, 3405},
        {&m.passList_3, 60, 1317},   {&m.passList_3, 61, 1900},   {&m.passList_3, 365, 3963},
        {&m.passList_3, 366, 4463},  {&m.passList_3, 1167, 2952}, {&m.passList_3, 1168, 1475},
        {&m.passList_3, 1169, 1410},
    };
    // The sizes are asserted first because indexing a vector is not bounds-checked: position 5073
    // needs 5074 entries.
    ASSERT_EQ(m.passList_1.size(), 5074u);
    ASSERT_EQ(m.passList_3.size(), 1170u);
    for (const auto& c : cases)
        EXPECT_EQ((*c.list)[c.position], c.id)
            << (c.list == &m.passList_1 ? "passList_1[" : "passList_3[") << c.position << "]";
    // The first 56 entries of the draw-one list ascend: 1, 2, 3, 5, 6, ...
    for (size_t i = 1; i < 56; ++i) EXPECT_LT(m.passList_1[i - 1], m.passList_1[i]) << i;
}

TEST_F(LevelListsTest, DailyListsAreDistinctRowsOfTheirTables) {
    UseTables({});
    auto& m = Start();
    struct Case {
        const char* name;
        const std::vector<int>& list;
        int rows, low, high;  // the ids of days 1 to 366 lie in [low, high]
    };
    for (const Case& c : {Case{"passList_1", m.passList_1, dealtest::kRows1, 2, 6635},
                          Case{"passList_3", m.passList_3, dealtest::kRows3, 30, 5152}}) {
        // A set drops duplicates, so equal sizes mean that the ids are distinct. It is also
        // sorted, so its first and last elements are the lowest and highest id.
        const std::set<int> all(c.list.begin(), c.list.end());
        EXPECT_EQ(all.size(), c.list.size()) << c.name;
        EXPECT_GE(*all.begin(), 1) << c.name;
        EXPECT_LE(*all.rbegin(), c.rows) << c.name;
        for (size_t day = 1; day <= 366; ++day) {
            EXPECT_GE(c.list[day], c.low) << c.name << " day " << day;
            EXPECT_LE(c.list[day], c.high) << c.name << " day " << day;
        }
    }
}

TEST_F(LevelListsTest, ListsAreTheSameOnEveryStart) {
    UseTables({});
    // The lists are copied, not held by reference, because Restart() destroys the manager that
    // owns them.
    const auto first1 = Start().passList_1;
    const auto first3 = LevelManager::Instance().passList_3;
    auto& again = Restart();
    EXPECT_EQ(again.passList_1, first1);
    EXPECT_EQ(again.passList_3, first3);
}
