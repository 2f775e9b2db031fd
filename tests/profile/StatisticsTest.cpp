/*
 * Checks the statistics kept per draw mode and the list of today's wins, both held as JSON text in
 * the preference store. Deals go in through Update and UpdateResult, and the tests compare the
 * figures in memory as well as the exact stored text, so member order and number format are part
 * of what is fixed. A second object loaded from the same store shows that the text leads back to
 * the same state. Tests about today's wins set the local clock themselves, and the fixture returns
 * it to system time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <tuple>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/LocalClock.h"
#include "profile/DataGameScore.h"
#include "profile/DataStatistics.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

// The members stand in the order in which they are written, without spaces, because the tests
// compare whole strings.
const std::string kZero1 =
    R"("1":{"difficulty":1,"gamePlayed":0,"gameWin":0,"winningStreak":0,"lastGameResult":false,"bestSteps":0,"bestScore":0,"bestTime":0,"totalScore":0})";
const std::string kZero3 =
    R"("3":{"difficulty":3,"gamePlayed":0,"gameWin":0,"winningStreak":0,"lastGameResult":false,"bestSteps":0,"bestScore":0,"bestTime":0,"totalScore":0})";
// Only modes 1 and 3 have entries. The strings are initialised from top to bottom within this
// file, so both parts exist before they are joined here.
const std::string kFresh = "{" + kZero1 + "," + kZero3 + "}";

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    void TearDown() override {
        // A clock set by one test would otherwise stay set for the tests after it.
        platform::LocalClock::UseSystem();
        platform::PrefStore::Instance().Reset();
    }
    void Reopen() { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    // Reads the store and not a statistics object; called after Reopen it gives what had reached
    // the disk.
    static std::string Stored() { return QVPlayerPrefs::GetString(PrefsKey::Player_Statistics); }
    testsupport::TempDir dir;
};

// The fields follow the argument order of Update: mode, won, steps, score, time.
struct Deal {
    int mode;
    bool won;
    int steps, score, time;
};

TEST_F(StatisticsTest, DealSequencesGiveTheirEntriesAndStoredText) {
    struct Case {
        const char* what;
        std::vector<Deal> deals;
        // The entry expected for mode 1, also in the cases whose deals belong to another mode.
        SuitStatistics draw1;
        std::string stored;  // after a save; empty: not checked
    };
    auto entry = [](int played, int won, int streak, bool last, int steps, int score, int time, int total) {
        SuitStatistics s(1);
        // tie assigns by position, so the tuple must keep the same order as the fields. Several
        // neighbours are ints, and a swap among them would compile without a word.
        std::tie(s.gamePlayed, s.gameWin, s.winningStreak, s.lastGameResult, s.bestSteps, s.bestScore,
                 s.bestTime, s.totalScore) = std::tuple(played, won, streak, last, steps, score, time, total);
        return s;
    };
    // In win, win, loss, win the bests are 90 steps, 1300 points and 180 seconds, and the total is
    // 1200 + 1300 + 1100 = 3600. A streak does not count its first win: one win gives 0, two give
    // 1 and three give 2. Zero steps or zero time never replace a best, though the 900 points of
    // that win still raise the total to 1900.
    const Case cases[] = {
        {"nothing", {}, entry(0, 0, 0, false, 0, 0, 0, 0), kFresh},
        {"win, win, loss, win",
         {{1, true, 100, 1200, 200}, {1, true, 90, 1300, 220}, {1, false, 0, 0, 0}, {1, true, 95, 1100, 180}},
         entry(4, 3, 1, true, 90, 1300, 180, 3600),
         R"({"1":{"difficulty":1,"gamePlayed":4,"gameWin":3,"winningStreak":1,"lastGameResult":true,"bestSteps":90,"bestScore":1300,"bestTime":180,"totalScore":3600},)" +
             kZero3 + "}"},
        {"three wins from a fresh start",
         {{1, true, 100, 1000, 100}, {1, true, 100, 1000, 100}, {1, true, 100, 1000, 100}},
         entry(3, 3, 2, true, 100, 1000, 100, 3000),
         ""},
        {"a win in 0 s and 0 moves keeps the best values",
         {{1, true, 120, 1000, 300}, {1, true, 0, 900, 0}},
         entry(2, 2, 1, true, 120, 1000, 300, 1900),
         ""},
        {"1500 then 1200",
         {{1, true, 100, 1500, 100}, {1, true, 100, 1200, 100}},
         entry(2, 2, 1, true, 100, 1500, 100, 2700),
         ""},
        {"a loss first leaves the bests at zero",
         {{1, false, 0, 0, 0}},
         entry(1, 0, 0, false, 0, 0, 0, 0),
         ""},
        {"an unknown mode is ignored", {{2, true, 10, 10, 10}}, entry(0, 0, 0, false, 0, 0, 0, 0), kFresh},
        {"draw three apart",
         {{3, true, 10, 10, 10}},
         entry(0, 0, 0, false, 0, 0, 0, 0),
         "{" + kZero1 +
             R"(,"3":{"difficulty":3,"gamePlayed":1,"gameWin":1,"winningStreak":0,"lastGameResult":true,"bestSteps":10,"bestScore":10,"bestTime":10,"totalScore":10}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, and Load would otherwise start from the statistics that the
        // case before saved.
        platform::PrefStore::Instance().DeleteAll();
        DataStatistics stats;
        stats.Load();
        // The last argument is false, so the deals change memory only and the Save below is what
        // writes them.
        for (const auto& d : c.deals) stats.Update(d.mode, d.won, d.steps, d.score, d.time, false);
        const auto s = stats.Get(1);
        EXPECT_EQ(
            std::tuple(s.gamePlayed, s.gameWin, s.winningStreak, s.lastGameResult, s.bestSteps, s.bestScore,
                       s.bestTime, s.totalScore),
            std::tuple(c.draw1.gamePlayed, c.draw1.gameWin, c.draw1.winningStreak, c.draw1.lastGameResult,
                       c.draw1.bestSteps, c.draw1.bestScore, c.draw1.bestTime, c.draw1.totalScore));
        stats.Save();
        // Reopening straight after Save shows that Save also flushes.
        Reopen();
        if (!c.stored.empty()) {
            EXPECT_EQ(Stored(), c.stored);
        }
        DataStatistics again;
        again.Load();
        EXPECT_EQ(again.ToText(), stats.ToText()) << "read back as written";
    }
}

TEST_F(StatisticsTest, TheStoredExampleReadsAsItIs) {
    const std::string example =
        R"({"1":{"difficulty":1,"gamePlayed":12,"gameWin":5,"winningStreak":2,"lastGameResult":true,"bestSteps":98,"bestScore":2365,"bestTime":182,"totalScore":9410},)" +
        kZero3 + "}";
    // Load takes the text from the store as it stands in memory, so no flush is needed here. The
    // win rate below is 5 of 12, or 41.67, rounded to one decimal.
    QVPlayerPrefs::SetString(PrefsKey::Player_Statistics, example);
    DataStatistics stats;
    stats.Load();
    EXPECT_EQ(stats.ToText(), example);
    EXPECT_EQ(stats.GetWin(1), 5);
    EXPECT_EQ(stats.GetBestScore(1), 2365);
    EXPECT_EQ(stats.Get(1).WinRateText(), "41.7%");
}

// Hand-edited or damaged numbers read in range: the counts never below 0 nor wrapped round, the wins no more
// than the deals, and a count at the top of its range stays there after another deal.
TEST_F(StatisticsTest, StoredNumbersReadInTheirRange) {
    struct Case {
        const char* name;
        const char* entry;  // the members of mode 1 after its difficulty
        int64_t played, won, streak, total;
        int32_t bestScore;
    };
    const int64_t kTop = std::numeric_limits<int64_t>::max();
    // Members left out read as 0. Wins are cut to the deals and the streak with them, so 9 wins
    // and a streak of 9 in 4 deals both become 4. Numbers too large for their type stop at its
    // top: 5000000000 becomes 2147483647 as a best score.
    const Case cases[] = {
        {"10^18 deals played", R"("gamePlayed":1000000000000000000,"gameWin":7)", 1000000000000000000, 7, 0,
         0, 0},
        {"beyond 64 bits", R"("gamePlayed":100000000000000000000,"totalScore":1e30)", kTop, 0, 0, kTop, 0},
        {"negative counts", R"("gamePlayed":-5,"gameWin":-1,"winningStreak":-3,"totalScore":-900)", 0, 0, 0,
         0, 0},
        {"more wins than deals", R"("gamePlayed":4,"gameWin":9,"winningStreak":9)", 4, 4, 4, 0, 0},
        {"a best score beyond 32 bits", R"("gamePlayed":1,"bestScore":5000000000)", 1, 0, 0, 0,
         std::numeric_limits<int32_t>::max()},
        {"a negative best score", R"("gamePlayed":1,"bestScore":-20)", 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry for mode 3 has to be there, because a text with only one mode counts as
        // damaged and would be reset before its numbers were looked at.
        QVPlayerPrefs::SetString(PrefsKey::Player_Statistics,
                                 std::string(R"({"1":{"difficulty":1,)") + c.entry + "}," + kZero3 + "}");
        DataStatistics stats;
        stats.Load();
        const SuitStatistics one = stats.Get(1);
        EXPECT_EQ(one.gamePlayed, c.played);
        EXPECT_EQ(one.gameWin, c.won);
        EXPECT_EQ(one.winningStreak, c.streak);
        EXPECT_EQ(one.totalScore, c.total);
        EXPECT_EQ(one.bestScore, c.bestScore);
        EXPECT_GE(stats.GetTotalWin(), 0);
        // The last argument saves the result, which the second object below relies on. In the case
        // that starts at the 64-bit top, the count has to stay there, since one more would wrap to
        // a negative number.
        stats.Update(1, true, 10, 100, 60, true);
        EXPECT_GE(stats.Get(1).gamePlayed, one.gamePlayed) << "another deal never wraps the count round";
        DataStatistics again;
        again.Load();
        EXPECT_EQ(again.ToText(), stats.ToText()) << "the 64-bit counts read back as written";
    }
}

TEST_F(StatisticsTest, DamagedStatisticsAreResetAndStoredAtOnce) {
    const std::string one = R"({)" + kZero1 + "}";
    // A number of the wrong type, a missing or extra mode, or a difficulty that differs from its
    // key resets both entries. That is stricter than the treatment of numbers out of range, which
    // are only brought back into it.
    const std::string damaged[] = {
        "",
        "not json",
        "[1,3]",
        one,
        "{" + kZero1 + R"(,"5":{"difficulty":5}})",
        "{" + kZero1 + "," + kZero3 + R"(,"7":{"difficulty":7}})",
        R"({"1":{"difficulty":1,"gamePlayed":"12"},)" + kZero3 + "}",
        R"({"1":{"difficulty":1,"lastGameResult":1},)" + kZero3 + "}",
        R"({"1":{"difficulty":3},)" + kZero3 + "}",
        R"({"1":7,)" + kZero3 + "}",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        platform::PrefStore::Instance().DeleteAll();
        // The empty text stands for no stored key at all, which has to end in the same fresh
        // statistics.
        if (!text.empty()) QVPlayerPrefs::SetString(PrefsKey::Player_Statistics, text);
        DataStatistics stats;
        stats.Load();
        EXPECT_EQ(stats.GetSuitStatistics().size(), 2u);
        EXPECT_EQ(stats.ToText(), kFresh);
        // Save was not called, so the fresh text can only be on disk because Load wrote and
        // flushed it.
        Reopen();
        EXPECT_EQ(Stored(), kFresh) << "flushed";
        // Update ignores a mode it does not know, so this win counts only if the reset brought the
        // entry for mode 3 back.
        stats.Update(3, true, 10, 10, 10, true);
        EXPECT_EQ(stats.GetWin(3), 1) << "draw-three results count again";
    }
}

TEST_F(StatisticsTest, AModeWithoutAnEntryReadsAsZero) {
    DataStatistics stats;
    stats.Load();
    stats.Update(1, true, 10, 500, 10, false);
    // Takes the entry out from under the object. Get must then answer with zeros and the
    // difficulty asked for, and the win recorded for mode 1 must stay.
    stats.statisticsDict.erase(3);
    EXPECT_EQ(stats.Get(3).gamePlayed, 0);
    EXPECT_EQ(stats.Get(3).difficulty, 3);
    EXPECT_EQ(stats.GetWin(3), 0);
    EXPECT_EQ(stats.GetBestScore(3), 0);
    EXPECT_EQ(stats.GetWin(1), 1);
    EXPECT_EQ(stats.GetBestScore(2), 0);
}

TEST_F(StatisticsTest, TotalWinsAndWinRateTexts) {
    DataStatistics stats;
    stats.Load();
    for (int i = 0; i < 3; ++i) stats.Update(1, true, 1, 1, 1, false);
    for (int i = 0; i < 2; ++i) stats.Update(3, true, 1, 1, 1, false);
    // The total runs over both modes: 3 wins in draw one and 2 in draw three.
    EXPECT_EQ(stats.GetTotalWin(), 5);
    // No deals gives "0%" without a decimal, which also keeps the rate from dividing by zero. No
    // wins in 4 deals is a computed rate and reads "0.0%".
    const std::tuple<int, int, const char*> rates[] = {{0, 0, "0%"},    {2, 3, "66.7%"}, {1, 1, "100.0%"},
                                                       {1, 8, "12.5%"}, {0, 4, "0.0%"},  {1, 3, "33.3%"}};
    for (auto [won, played, text] : rates) {
        SuitStatistics s(1);
        s.gameWin = won;
        s.gamePlayed = played;
        EXPECT_EQ(s.WinRateText(), text) << won << "/" << played;
    }
}

TEST_F(StatisticsTest, TodaysResultsFollowTheLocalDateAcrossMidnight) {
    using namespace std::chrono;
    // Ten minutes before midnight, so that a small advance changes the date.
    platform::LocalClock::Set(local_days{year{2024} / 3 / 7} + hours{23} + minutes{50});
    DataGameScore today;
    today.Load();
    EXPECT_EQ(today.GetTodayBestScore(), 0);
    // The arguments are score, time, steps, which is not the order that Update takes; the stored
    // text below shows 900 points, 110 steps and 200 seconds.
    today.UpdateResult(900, 200, 110);
    today.UpdateResult(1500, 180, 95);
    EXPECT_EQ(DataGameScore::TodayKey(), "2024-3-7");
    EXPECT_EQ(today.GetTodayBestScore(), 1500);
    // The newest win comes first, and the day has no leading zeros. The stored day is compared
    // with today's key, so both must keep this form.
    const std::string twoWins =
        R"([{"score":1500,"step":95,"time":180,"day":"2024-3-7"},{"score":900,"step":110,"time":200,"day":"2024-3-7"}])";
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_GameToday), twoWins);
    // 23:50 plus 20 minutes is 00:10 on 8 March. The object is not loaded again, so the date must
    // be checked at each query.
    platform::LocalClock::Advance(minutes{20});
    EXPECT_EQ(today.GetTodayBestScore(), 0) << "yesterday's wins stop counting";
    EXPECT_TRUE(today.GetTodayGameScores().empty());
    // With no win today there is nothing to write, and the text of the day before stays instead of
    // becoming an empty list.
    today.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_GameToday), twoWins)
        << "nothing written without a record";
    // The first win of the new day replaces the stored list, and the two wins of 7 March are gone
    // from it.
    today.UpdateResult(700, 300, 120);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_GameToday),
              R"([{"score":700,"step":120,"time":300,"day":"2024-3-8"}])");
    Reopen();
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::Player_GameToday)) << "today's results are not flushed";
}

TEST_F(StatisticsTest, UnreadableTodaysResultsAreAnEmptyListAndStayStored) {
    using namespace std::chrono;
    // The date is fixed so that the readable record at the end belongs to today and counts.
    platform::LocalClock::Set(local_days{year{2024} / 3 / 7} + hours{12});
    // Three ways to be unreadable: no JSON, an object where a list is expected, and a score that
    // is text.
    for (const char* text : {"not json", R"({"score":1})", R"([{"score":"high"}])"}) {
        SCOPED_TRACE(text);
        QVPlayerPrefs::SetString(PrefsKey::Player_GameToday, text);
        DataGameScore today;
        today.Load();
        EXPECT_TRUE(today.gameResultList.empty());
        // Load leaves the text alone, unlike the statistics, where damaged text is overwritten at
        // once.
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_GameToday), text);
    }
    QVPlayerPrefs::SetString(PrefsKey::Player_GameToday,
                             R"([{"score":400,"step":1,"time":2,"day":"2024-3-7"}])");
    DataGameScore today;
    today.Load();
    EXPECT_EQ(today.GetTodayBestScore(), 400);
}

}  // namespace
