// The pickers of the deal source over fixture tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DealSourceTest.h"

using dealtest::CodeFor;
using dealtest::Row;
using platform::LogLevel;
using Tervalo::LevelManager;
namespace chr = std::chrono;

namespace {
// Runs each picker over tables with known rows and checks the deal, the log lines and two pieces
// of state kept per draw mode: the cache of codes still to hand out and the record of played
// codes. The random and first-forty pickers take a code out of the cache and add it to the record,
// while the daily, guide, Next and list pickers record nothing. Once all active deals of a mode
// are played, GetIsRandom turns true, the cache holds every active code again and the record stops
// growing. Tables and any stored record have to be written before Start(), which reads both.
class LevelPickTest : public dealtest::DealSourceTest {};

// Inactive rows stay in the table with their id and code, so they can still be loaded by id and
// only a query on Active leaves them out. Ids beyond count have no effect.
std::vector<Row> RowsWithInactive(int mode, int count, std::set<int> inactive) {
    auto rows = dealtest::Rows(mode, count);
    for (auto& row : rows)
        if (inactive.contains(row.id)) row.active = 0;
    return rows;
}
}  // namespace

TEST_F(LevelPickTest, StartCachesActiveCodesInRowOrder) {
    UseTables({{"Level_1", RowsWithInactive(1, 6, {2, 5})}, {"Level_3", dealtest::Rows(3, 3)}});
    auto& m = Start();
    // Rows 2 and 5 of six are inactive, which leaves 1, 3, 4 and 6. The cache holds codes and not
    // ids, so row 3 appears as 100021.
    EXPECT_EQ(m.cache[1], (std::vector<int>{CodeFor(1, 1), CodeFor(1, 3), CodeFor(1, 4), CodeFor(1, 6)}));
    EXPECT_EQ(m.cacheCodeCount[1], 4);
    EXPECT_EQ(m.cache[3].size(), 3u);
    EXPECT_EQ(m.cacheCodeCount[3], 3);
    EXPECT_TRUE(
        Logged(LogLevel::Normal, "sql: SELECT W.Id, W.Code FROM Level_1 W WHERE Active = 1 ORDER BY W.Id"));
    EXPECT_TRUE(Logged(LogLevel::Normal, "1 : 4"));
    EXPECT_TRUE(Logged(LogLevel::Normal, "3 : 3"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelPickTest, FirstFortyClassicGamesFollowTheFixedList) {
    UseShippedSizes();
    auto& m = Start();
    // The loop takes its expected ids from the same list as the picker, so these literal pairs tie
    // five of the games to fixed rows.
    const std::map<int, int> telling = {{1, 7}, {2, 2}, {7, 791}, {17, 791}, {40, 118}};
    std::vector<int> expectedRecord;
    for (int game = 1; game <= 40; ++game) {
        // Picking does not advance the game count, so the test sets it before each pick. Game 40
        // reads index 39 and gets row 118, as the log lines below repeat.
        SetClassicGames(game);
        const int id = m.topTwentyLvCode[static_cast<size_t>(game - 1)];
        auto level = m.GetTopFortyEaseLevelForID(1);
        ASSERT_TRUE(level) << "game " << game;
        EXPECT_EQ(level->Id, id) << "game " << game;
        EXPECT_EQ(level->Code, CodeFor(1, id)) << "game " << game;
        EXPECT_TRUE(level->HasFullDeck());
        if (auto it = telling.find(game); it != telling.end()) {
            EXPECT_EQ(level->Id, it->second) << "game " << game;
        }
        expectedRecord.push_back(CodeFor(1, id));
    }
    // Row 791 is dealt twice and so recorded twice; the cache lost it once.
    EXPECT_EQ(m.cachePlayedForLvCode[1], expectedRecord);
    EXPECT_EQ(std::count(expectedRecord.begin(), expectedRecord.end(), CodeFor(1, 791)), 2);
    // Forty games cover 39 different rows, so 6640 - 39 = 6601 codes remain.
    EXPECT_EQ(m.cache[1].size(), static_cast<size_t>(dealtest::kRows1 - 39));
    EXPECT_TRUE(m.cachePlayedForLvCode[3].empty());
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] Easy Level------------>"));
    EXPECT_TRUE(
        Logged(LogLevel::Normal, "sql: SELECT W.Id, W.Code, W.Cards FROM Level_1 W WHERE W.id = 118"));
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] Next: index: 39 , id : 118 , difficult : 1"));

    // Game 41 takes a random deal, never one of those played.
    for (int pick = 0; pick < 20; ++pick) {
        // GetEaseLevel draws from what is left in the cache, so none of the forty recorded codes
        // may come back while thousands are unplayed.
        auto level = m.GetEaseLevel(1);
        ASSERT_TRUE(level);
        EXPECT_EQ(std::count(expectedRecord.begin(), expectedRecord.end(), level->Code), 0) << level->Id;
    }
}

TEST_F(LevelPickTest, FixedListRowIsDealtWhateverItsActiveFlag) {
    // Row 7 is the entry for game 1 and is switched off here, so this pick meets a row that the
    // cache does not know.
    UseTables({{"Level_1", RowsWithInactive(1, 10, {7})}, {"Level_3", dealtest::Rows(3, 3)}});
    auto& m = Start();
    SetClassicGames(1);
    auto level = m.GetTopFortyEaseLevelForID(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id, 7);
    EXPECT_EQ(m.cachePlayedForLvCode[1], std::vector<int>{CodeFor(1, 7)});
    EXPECT_EQ(m.cache[1].size(), 9u);  // the inactive row was never cached
}

TEST_F(LevelPickTest, FixedListPastTheFortiethGameWarnsAndPicksAnEntry) {
    UseShippedSizes();
    struct Case {
        int game;
        bool dealt;
        const char* warning;
    };
    // Counts above 40 log a warning and still deal some entry of the list, while 0 and negative
    // counts deal nothing. Adding 50 keeps the seed positive even for game -3, which gives 47.
    for (const Case& c : {Case{41, true, "41>40请检查代码!"}, Case{100, true, "100>40请检查代码!"},
                          Case{0, false, nullptr}, Case{-3, false, nullptr}}) {
        auto& m = Restart(static_cast<uint32_t>(c.game + 50));
        // Lines from the restart are dropped so that a warning found below belongs to this pick.
        log.lines.clear();
        SetClassicGames(c.game);
        auto level = m.GetTopFortyEaseLevelForID(1);
        EXPECT_EQ(level.has_value(), c.dealt) << "game " << c.game;
        if (level) {
            const auto& list = m.topTwentyLvCode;
            EXPECT_NE(std::find(list.begin(), list.end(), level->Id), list.end()) << level->Id;
        }
        if (c.warning) {
            EXPECT_TRUE(Logged(LogLevel::Warning, c.warning)) << c.game;
        }
    }
}

TEST_F(LevelPickTest, RandomPicksHandOutEveryActiveDealOnceBeforeAnyRepeat) {
    // Thirty rows less three inactive ones leave 27 deals for draw one, against 12 for draw three.
    UseTables({{"Level_1", RowsWithInactive(1, 30, {3, 4, 17})}, {"Level_3", dealtest::Rows(3, 12)}});
    for (uint32_t seed : {1u, 7u, 99u, 2024u}) {
        // Each seed starts with a new player.
        platform::World::Reset();
        // The store is cleared after the objects are gone, so that nothing they write on their way
        // out is left for the new player.
        platform::PrefStore::Instance().DeleteAll();
        auto& m = Start(seed);
        for (auto [mode, active] : {std::pair{1, 27}, std::pair{3, 12}}) {
            std::set<int> seen;
            for (int pick = 0; pick < active; ++pick) {
                auto level = m.GetEaseLevel(mode);
                ASSERT_TRUE(level) << "seed " << seed << " pick " << pick;
                // insert reports false for a code already in the set. With as many picks as active
                // deals and no repeat, each deal must have come up exactly once.
                EXPECT_TRUE(seen.insert(level->Code).second)
                    << "repeat of " << level->Code << ", seed " << seed;
                EXPECT_EQ(level->Code, CodeFor(mode, level->Id));
            }
            EXPECT_EQ(seen.size(), static_cast<size_t>(active));
            EXPECT_FALSE(seen.contains(CodeFor(1, 3)));  // inactive rows never come up
            EXPECT_EQ(m.cachePlayedForLvCode[mode].size(), static_cast<size_t>(active));
            // The last unplayed deal has just been handed out, and that same pick switches the
            // mode to free picks.
            EXPECT_TRUE(m.GetIsRandom(mode));
        }
        // Every deal has been played: later picks are free over all active deals and recorded no more.
        EXPECT_EQ(m.cache[1].size(), 27u);
        std::set<int> later;
        // With even draws, a given deal is missed by all 300 picks about once in 80,000 runs, so
        // all 27 should turn up.
        for (int pick = 0; pick < 300; ++pick) later.insert(m.GetEaseLevel(1)->Code);
        EXPECT_EQ(later.size(), 27u) << "seed " << seed;
        EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 27u);
        EXPECT_EQ(m.cache[1].size(), 27u);
    }
}

TEST_F(LevelPickTest, PickLogsItsPositionAndQuery) {
    // With one row per table the position 0 and the code, 300007 for draw three, are certain
    // whatever the seed.
    UseTables({{"Level_1", dealtest::Rows(1, 1)}, {"Level_3", dealtest::Rows(3, 1)}});
    auto& m = Start();
    auto level = m.GetEaseLevel(3);
    ASSERT_TRUE(level);
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] Next: index: 0 , code : " + std::to_string(CodeFor(3, 1)) +
                                             " , difficult : 3"));
    EXPECT_TRUE(Logged(LogLevel::Normal, "sql: SELECT W.Id, W.Code, W.Cards FROM Level_3 W WHERE W.Code = " +
                                             std::to_string(CodeFor(3, 1))));
    EXPECT_FALSE(level->Cards->empty());
    // The fixture row has Step 51 and Active 1, so zeros here show that the query left both
    // columns out and the fields kept their defaults.
    EXPECT_EQ(level->Step, 0);  // not selected
    EXPECT_EQ(level->Active, 0);
}

TEST_F(LevelPickTest, OneCodeCacheGivesThatCodeAndThenPicksFreely) {
    UseTables({{"Level_1", dealtest::Rows(1, 3)}, {"Level_3", dealtest::Rows(3, 3)}});
    // Stored before Start() so that the record is read as if from an earlier run: 100007 and
    // 100021 are played, and only 100014 is left in the cache.
    Store(1, "[" + std::to_string(CodeFor(1, 1)) + "," + std::to_string(CodeFor(1, 3)) + "]");
    auto& m = Start();
    ASSERT_EQ(m.cache[1], std::vector<int>{CodeFor(1, 2)});
    // One unplayed deal is enough to keep the mode from picking freely.
    ASSERT_FALSE(m.GetIsRandom(1));
    auto level = m.GetEaseLevel(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id, 2);
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] Next: index: 0 , code : " + std::to_string(CodeFor(1, 2)) +
                                             " , difficult : 1"));
    // The pick adds the third and last code, which completes the record and frees the mode.
    EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 3u);
    EXPECT_TRUE(m.GetIsRandom(1));
    std::set<int> later;
    for (int pick = 0; pick < 60; ++pick) later.insert(m.GetEaseLevel(1)->Id);
    EXPECT_EQ(later, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 3u);
}

TEST_F(LevelPickTest, EmptiedCacheIsRefilledFromTheTable) {
    UseTables({{"Level_1", dealtest::Rows(1, 5)}, {"Level_3", dealtest::Rows(3, 5)}});
    auto& m = Start();
    // The cache is emptied by hand while the record is empty too. The pick has to reload the table
    // and not take the empty cache for a table that is played through.
    m.cache[1].clear();
    // Start() has already logged the same caching query, so the log is cleared to show that the
    // pick runs it again.
    log.lines.clear();
    auto level = m.GetEaseLevel(1);
    ASSERT_TRUE(level);
    EXPECT_TRUE(
        Logged(LogLevel::Normal, "sql: SELECT W.Id, W.Code FROM Level_1 W WHERE Active = 1 ORDER BY W.Id"));
    EXPECT_EQ(m.cacheCodeCount[1], 5);
    EXPECT_EQ(m.cache[1].size(), 4u);  // refilled, less the deal just handed out
    EXPECT_EQ(m.cachePlayedForLvCode[1], std::vector<int>{level->Code});
}

TEST_F(LevelPickTest, TableWithoutActiveRowsGivesNothingAndIsFree) {
    UseTables({{"Level_1", RowsWithInactive(1, 3, {1, 2, 3})}, {"Level_3", dealtest::Rows(3, 2)}});
    auto& m = Start();
    // With no active rows there is nothing left to play, so the mode counts as free, yet a free
    // pick still has to return nothing and not index an empty cache.
    EXPECT_TRUE(m.GetIsRandom(1));
    EXPECT_FALSE(m.GetEaseLevel(1));
    EXPECT_FALSE(m.GetIsRandom(3));
    EXPECT_TRUE(m.GetEaseLevel(3));
}

TEST_F(LevelPickTest, DailyDealFollowsTheDayOfTheYear) {
    UseShippedSizes();
    auto& m = Start();
    using chr::day;
    using chr::month;
    using chr::year;
    struct Case {
        int y;
        unsigned mo, d;
        int row1, row3;
    };
    // The row is the list entry at the day of the year. 1 March 2025 is day 31 + 28 + 1 = 60 and
    // takes passList_1[60], row 4209, while in leap year 2024 it is day 61 and takes row 4533. The
    // century rule shows in the last two cases: 2000 has 366 days, 1900 only 365.
    const Case cases[] = {
        {2025, 1, 1, 2, 2889},      {2024, 1, 1, 2, 2889},       // day 1
        {2025, 3, 1, 4209, 1317},   {2024, 3, 1, 4533, 1900},    // day 60 / 61
        {2024, 2, 29, 4209, 1317},                               // day 60 of a leap year
        {2025, 12, 31, 5786, 3963}, {2024, 12, 31, 5925, 4463},  // day 365 / 366
        {2023, 12, 31, 5786, 3963}, {2000, 12, 31, 5925, 4463}, {1900, 12, 31, 5786, 3963},
    };
    // A copy, so that the comparison after all the daily picks can show a code that was taken out.
    const auto cache1 = m.cache[1];
    for (const auto& c : cases) {
        const chr::year_month_day date{year{c.y}, month{c.mo}, day{c.d}};
        for (auto [mode, row] : {std::pair{1, c.row1}, std::pair{3, c.row3}}) {
            auto level = m.Daily(mode, date);
            ASSERT_TRUE(level) << c.y << "-" << c.mo << "-" << c.d << " mode " << mode;
            EXPECT_EQ(level->Id, row) << c.y << "-" << c.mo << "-" << c.d << " mode " << mode;
            EXPECT_EQ(level->Code, CodeFor(mode, row));
        }
    }
    // Daily deals are never played deals.
    EXPECT_TRUE(m.cachePlayedForLvCode[1].empty());
    EXPECT_TRUE(m.cachePlayedForLvCode[3].empty());
    EXPECT_EQ(m.cache[1], cache1);
    EXPECT_EQ(Stored(1), "<absent>");
    // year_month_day can hold 30 February, so the picker has to refuse the date and not roll it
    // over into March.
    EXPECT_FALSE(m.Daily(1, chr::year_month_day{year{2025}, month{2}, day{30}}));

    // A day past the end of a shorter list wraps round: position mod length.
    m.passList_1.resize(10);
    struct Wrapped {
        unsigned d;
        size_t position;
    };
    // The list is down to ten entries, so days within January already wrap: day 10 takes position
    // 0, and day 31 takes 31 mod 10 = 1.
    for (const Wrapped& w : {Wrapped{9, 9}, Wrapped{10, 0}, Wrapped{15, 5}, Wrapped{31, 1}}) {
        auto level = m.Daily(1, chr::year_month_day{year{2025}, month{1}, day{w.d}});
        ASSERT_TRUE(level) << "day " << w.d;
        EXPECT_EQ(level->Id, m.passList_1[w.position]) << "day " << w.d;
    }
}

TEST_F(LevelPickTest, ModesOtherThanOneAndThreeGiveNothing) {
    UseShippedSizes();
    auto& m = Start();
    SetClassicGames(1);
    const chr::year_month_day date{chr::year{2025}, chr::month{5}, chr::day{5}};
    // Both shipped tables are present, so a deal returned here would mean that a mode had fallen
    // back to one of them.
    for (int mode : {0, 2, 4, -1, 13}) {
        EXPECT_FALSE(m.GetEaseLevel(mode)) << mode;
        EXPECT_FALSE(m.GetTopFortyEaseLevelForID(mode)) << mode;
        EXPECT_FALSE(m.Daily(mode, date)) << mode;
        EXPECT_FALSE(m.GetLevelFromId(mode, 5)) << mode;
        EXPECT_FALSE(m.GetLevel(mode, CodeFor(1, 5))) << mode;
        EXPECT_FALSE(m.Next(mode)) << mode;
        EXPECT_FALSE(m.GetGuideLevel(mode)) << mode;
        EXPECT_FALSE(m.RandomWinnableGame(mode)) << mode;
        EXPECT_FALSE(m.GetPassLevelD(mode)) << mode;
        EXPECT_FALSE(m.GetEasyLevelD(mode)) << mode;
        EXPECT_TRUE(m.GetIsRandom(mode)) << mode;
        // contains is used because operator[] would itself add the mode it asks about.
        EXPECT_FALSE(m.cache.contains(mode));
    }
    EXPECT_EQ(LevelManager::TableName(2), "Level_2");
    // The query text for Level_2 is logged, but running it would fail because there is no such
    // table. With no error line counted below, the statement was not run.
    EXPECT_TRUE(Logged(LogLevel::Normal, "sql: SELECT W.Id, W.Code, W.Cards FROM Level_2 W WHERE W.id = 5"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);  // no statement ever named another table
    EXPECT_TRUE(m.cachePlayedForLvCode[1].empty());
}

TEST_F(LevelPickTest, LoadByIdOrCodeGivesTheFirstMatchingRow) {
    auto rows = dealtest::Rows(1, 4);
    // Row 4 now has row 2's code, 100014. Loading by that code has to give the lower id, while
    // loading by id 4 still reaches row 4.
    rows[3].code = rows[1].code;  // two rows share a code
    UseTables({{"Level_1", rows}, {"Level_3", dealtest::Rows(3, 2)}});
    auto& m = Start();
    EXPECT_EQ(m.GetLevel(1, rows[1].code)->Id, 2);
    EXPECT_EQ(m.GetLevelFromId(1, 4)->Code, rows[1].code);
    EXPECT_FALSE(m.GetLevelFromId(1, 5));
    EXPECT_FALSE(m.GetLevel(1, 12345));
    EXPECT_FALSE(m.GetLevelFromId(3, 3));
}

TEST_F(LevelPickTest, GuideAndNextPickersRecordNothing) {
    // Five rows are fewer than the forty easy positions, so draw one can use them all up, while
    // the fifty rows of draw three show the cut at forty.
    UseTables({{"Level_1", dealtest::Rows(1, 5)}, {"Level_3", dealtest::Rows(3, 50)}});
    auto& m = Start(3);
    auto guide = m.GetGuideLevel(1);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->Id, 1);
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] GetGuideLevel: index: 0 , code : " +
                                             std::to_string(CodeFor(1, 1)) + " , difficult : 1"));

    // The first games take easy positions, each once, until all have been used.
    Tervalo::PlayerManager::Instance().PlayTime = 0;
    std::set<int> easy;
    for (int pick = 0; pick < 5; ++pick) easy.insert(m.Next(1)->Id);
    EXPECT_EQ(easy, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Logged(LogLevel::Normal, "[Level] Easy Level------------>"));
    EXPECT_FALSE(log.Contains("clear easy index"));
    // All five positions are used, so the sixth pick clears the list of used ones and starts
    // again, which leaves one entry in easyPlayDict.
    m.Next(1);
    EXPECT_TRUE(Logged(LogLevel::Normal, "clear easy index--------------------->1"));
    EXPECT_EQ(m.easyPlayDict[1].size(), 1u);

    // Easy positions come from the first forty codes only.
    std::mt19937 random(4);
    // The result is a position in the given list and not a code. The list has 50 entries, yet only
    // 0 to 39 may come back.
    for (int pick = 0; pick < 40; ++pick) {
        const int position = m.GetEasyIndex(3, m.cache[3], random);
        EXPECT_GE(position, 0);
        EXPECT_LT(position, 40);
    }
    // An empty list has no valid position, which is reported as -1.
    EXPECT_EQ(m.GetEasyIndex(3, {}, random), -1);

    Tervalo::PlayerManager::Instance().PlayTime = 3;
    for (int pick = 0; pick < 10; ++pick) EXPECT_TRUE(m.Next(3));
    // Next has by now dealt in both modes, so the empty records and the full cache show that it
    // only reads them.
    EXPECT_TRUE(m.cachePlayedForLvCode[1].empty());
    EXPECT_TRUE(m.cachePlayedForLvCode[3].empty());
    EXPECT_EQ(m.cache[1].size(), 5u);
}

TEST_F(LevelPickTest, ListPickersTakeEachEntryOnceAndLeaveTheListsAlone) {
    UseShippedSizes();
    auto& m = Start(8);
    // Copied before the first pick, to show that the picker notes used entries in playedPassList_3
    // and does not remove them from the list itself.
    const auto daily3 = m.passList_3;
    std::set<int> seen;
    for (int pick = 0; pick < 30; ++pick) {
        auto level = m.GetPassLevelD(3);
        ASSERT_TRUE(level);
        EXPECT_TRUE(seen.insert(level->Id).second) << level->Id;
        EXPECT_NE(std::find(daily3.begin(), daily3.end(), level->Id), daily3.end());
    }
    EXPECT_EQ(m.passList_3, daily3);
    EXPECT_EQ(m.playedPassList_3.size(), 30u);
    EXPECT_TRUE(m.playedPassList_1.empty());

    std::set<int> easy;
    // The easy list has fifteen entries, so fifteen picks that cover the whole set took each entry
    // once.
    for (int pick = 0; pick < 15; ++pick) easy.insert(m.GetEasyLevelD(1)->Id);
    EXPECT_EQ(easy, std::set<int>(m.easyList5.begin(), m.easyList5.end()));
    // Unlike Next, which starts its easy positions over, this picker gives nothing once its list
    // is used up.
    EXPECT_FALSE(m.GetEasyLevelD(1));

    for (int pick = 0; pick < 30; ++pick) {
        auto level = m.RandomWinnableGame(1);
        ASSERT_TRUE(level);
        // The ids in the list are distinct, so the entry found is the very one that was picked.
        // The last entry is expected not to come up, which leaves positions 0 to 5072 of 5074.
        const auto at = std::find(m.passList_1.begin(), m.passList_1.end(), level->Id);
        ASSERT_NE(at, m.passList_1.end());
        EXPECT_NE(at, m.passList_1.end() - 1);
    }
    EXPECT_TRUE(m.cachePlayedForLvCode[1].empty());
    EXPECT_TRUE(m.cachePlayedForLvCode[3].empty());
}
