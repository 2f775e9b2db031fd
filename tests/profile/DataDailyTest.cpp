// The daily-challenge record: scores per date and draw mode, the completed-day and reward-box claims, the
// crown total, and what it does with stored texts it cannot read.
#include <fstream>
#include <functional>
#include <map>

#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "profile/DailyFixture.h"
#include "profile/DataDaily.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::DataDaily;

namespace {

// A 31-entry list with the given day -> value entries: [0,0,1234,0,...].
std::string List(const std::map<int, int>& entries = {}) {
    // Day d sits at index d - 1. The text has no spaces because the tests compare it with the
    // stored string character by character.
    std::string text = "[";
    // The list has 31 entries whatever the month's length; the April record expected further down
    // is built by this same helper.
    for (int day = 1; day <= 31; ++day) {
        if (day > 1) text += ",";
        const auto it = entries.find(day);
        text += std::to_string(it == entries.end() ? 0 : it->second);
    }
    return text + "]";
}

// The keys "1" and "3" are the draw modes, written in the order the store's text has them. A month
// without scores still holds both lists full of zeros.
std::string Month(const std::map<int, int>& drawOne = {}, const std::map<int, int>& drawThree = {}) {
    return "{\"1\":" + List(drawOne) + ",\"3\":" + List(drawThree) + "}";
}

// The month is written without a leading zero, so March is 3 and not 03.
const std::string kMarch = "Player_Daily_Month_2026_3";

class DataDailyTest : public testsupport::DailyFixture {};

// Each case runs its steps on a record over a fresh store, then checks both that record and a new one read
// from the same store, so every answer also holds after a restart.
TEST_F(DataDailyTest, RecordsAndAnswersEachDateAndDrawMode) {
    // The steps run once but check runs twice, on the record that took the steps and on a reloaded
    // one, so a check must give the same answers when repeated. The stored map lists only the keys
    // to compare; other keys go unexamined.
    struct Case {
        const char* name;
        std::function<void(DataDaily&)> steps;
        std::function<void(DataDaily&)> check;
        std::map<std::string, std::string> stored;
    };
    const std::vector<Case> cases{
        {"a first query stores the month's zeros",
         [](DataDaily& d) { EXPECT_FALSE(d.Solved(2026, 3, 4, 1)); },
         [](DataDaily& d) { EXPECT_EQ(d.GetScore(2026, 3, 4, 3), 0); },
         {{kMarch, Month()}}},
        {"a score is stored as the date's entry",
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 4, 1234, 3); },
         [](DataDaily& d) {
             EXPECT_TRUE(d.Solved(2026, 3, 4, 3));
             EXPECT_FALSE(d.Solved(2026, 3, 4, 1));
             EXPECT_EQ(d.GetScore(2026, 3, 4, 3), 1234);
             // Asking about April creates its record of zeros, which is why this case also expects
             // text under April's key.
             EXPECT_FALSE(d.Solved(2026, 4, 4, 3)) << "another month";
         },
         {{kMarch, Month({}, {{4, 1234}})}, {"Player_Daily_Month_2026_4", Month()}}},
        {"a win scoring 0 leaves the date unsolved",
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 5, 0, 1); },
         [](DataDaily& d) {
             EXPECT_FALSE(d.Solved(2026, 3, 5, 1));
             // A score of 0 cannot be told from an unplayed day, because the stored list has no
             // separate mark for a win.
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 5, 1), 0);
         },
         {{kMarch, Month()}}},
        {"the month's count ignores the day passed",
         [](DataDaily& d) {
             // Days 1 and 31 are the two ends of the list, where an index off by one would show
             // first.
             for (int day : {1, 2, 31}) d.SetTodayScore(2026, 3, day, 900, 1);
         },
         [](DataDaily& d) {
             EXPECT_EQ(d.GetCompleteCount(2026, 3, 17, 1), 3);
             // Day 0 is no valid date, yet the count is still 3, since only the year, month and
             // mode matter here.
             EXPECT_EQ(d.GetCompleteCount(2026, 3, 0, 1), 3);
             EXPECT_EQ(d.GetCompleteCount(2026, 3, 17, 3), 0);
             EXPECT_EQ(d.GetCompleteCount(2026, 3, 17, 2), 0) << "no such draw mode";
         },
         {{kMarch, Month({{1, 900}, {2, 900}, {31, 900}})}}},
        {"both modes' count is the smaller count, not the days with both",
         [](DataDaily& d) {
             // Draw one is solved on two days and draw three on one other day. The smaller count
             // is 1, whereas counting days solved in both modes would give 0.
             d.SetTodayScore(2026, 3, 1, 10, 1);
             d.SetTodayScore(2026, 3, 2, 10, 1);
             d.SetTodayScore(2026, 3, 3, 10, 3);
         },
         [](DataDaily& d) { EXPECT_EQ(d.GetOneCardAndThreeCardAllCompleteCount(2026, 3, 9), 1); },
         {{kMarch, Month({{1, 10}, {2, 10}}, {{3, 10}})}}},
        {"today's count is 0 outside the days and modes, 1 for any solved score",
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 4, 1, 1); },
         [](DataDaily& d) {
             // A score of 1 is the smallest that counts as solved. The result is a 0 or 1 flag for
             // that one date, not the month's total.
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 4, 1), 1);
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 0, 1), 0);
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 32, 1), 0);
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 4, 2), 0);
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 5, 1), 0);
             EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 4, 3), 0);
         },
         {{kMarch, Month({{4, 1}})}}},
        {"a day past the month's list writes the record unchanged",
         [](DataDaily& d) {
             // Days 32 and 0 lie just outside the 31 entries on either side. Both calls must leave
             // all the zeros in place, in either mode's list.
             d.SetTodayScore(2026, 3, 32, 500, 1);
             d.SetTodayScore(2026, 3, 0, 500, 3);
         },
         [](DataDaily& d) { EXPECT_EQ(d.GetCompleteCount(2026, 3, 1, 1), 0); },
         {{kMarch, Month()}}},
        {"a completed-day reward is taken once per run",
         [](DataDaily& d) {
             EXPECT_FALSE(d.GetRewardsDataIsHave(2026, 3, 4));
             // The return value tells the caller whether the claim was new, so the second call for
             // the same date must answer false.
             EXPECT_TRUE(d.SetRewardsData(2026, 3, 4, 1));
             EXPECT_FALSE(d.SetRewardsData(2026, 3, 4, 1));
         },
         [](DataDaily& d) {
             // The query comes before the claim, so the reloaded record has read the stored entry
             // by the time it refuses the date.
             EXPECT_TRUE(d.GetRewardsDataIsHave(2026, 3, 4));
             EXPECT_FALSE(d.SetRewardsData(2026, 3, 4, 1)) << "read in this run";
         },
         {{"Player_Daily_Month_Day_2026_3_4Rewards", R"({"Player_Daily_Month_Day_2026_3_4Rewards":1})"}}},
        {"a date never taken leaves the map, which the next claim stores with its own key",
         [](DataDaily& d) {
             EXPECT_TRUE(d.SetRewardsData(2026, 3, 4, 1));
             // This miss must not drop day 4 from the map in memory. The next claim writes the
             // whole map under day 5's key, so that text holds both dates while day 4's own key
             // keeps its single entry.
             EXPECT_FALSE(d.GetRewardsDataIsHave(2026, 3, 5));
             EXPECT_TRUE(d.SetRewardsData(2026, 3, 5, 1));
         },
         [](DataDaily& d) {
             EXPECT_TRUE(d.GetRewardsDataIsHave(2026, 3, 5));
             EXPECT_TRUE(d.GetRewardsDataIsHave(2026, 3, 4));
             EXPECT_FALSE(d.GetRewardsDataIsHave(2026, 3, 6));
         },
         {{"Player_Daily_Month_Day_2026_3_4Rewards", R"({"Player_Daily_Month_Day_2026_3_4Rewards":1})"},
          {"Player_Daily_Month_Day_2026_3_5Rewards",
           R"({"Player_Daily_Month_Day_2026_3_4Rewards":1,"Player_Daily_Month_Day_2026_3_5Rewards":1})"}}},
        {"opening one date's reward box leaves the other dates",
         [](DataDaily& d) {
             EXPECT_EQ(d.GetTobrinGetRewards(2026, 3, 4), 0);
             // Reward boxes share one key per month with an entry for each opened date, unlike
             // completed-day claims, which get a key per date. April's query therefore looks at
             // another key.
             d.SetTobrinGetRewards(2026, 3, 4, 1);
         },
         [](DataDaily& d) {
             EXPECT_EQ(d.GetTobrinGetRewards(2026, 3, 4), 1);
             EXPECT_EQ(d.GetTobrinGetRewards(2026, 3, 5), 0);
             EXPECT_EQ(d.GetTobrinGetRewards(2026, 4, 4), 0);
         },
         {{"Player_Daily_Month_2026_3_TobrinGetRewardsKey",
           R"({"Player_Daily_Month_2026_3_4_TobrinGetRewardsKey":1})"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store keeps one case's months and claims from answering the next case's
        // queries.
        platform::PrefStore::Instance().Reset();
        DataDaily daily;
        daily.Load();
        c.steps(daily);
        c.check(daily);
        // The new record has nothing in memory, so its answers can come only from what the first
        // one put in the store.
        DataDaily again;
        again.Load();
        c.check(again);
        // The texts are compared last, so records created by the queries in check are included.
        for (const auto& [key, text] : c.stored) EXPECT_EQ(QVPlayerPrefs::GetString(key), text) << key;
    }
}

TEST_F(DataDailyTest, TheFirstLookupAndEveryScoreReachTheDiskAtOnce) {
    testsupport::TempDir dir;
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    auto onDisk = [&](const std::string& key) {
        // A second store opened on the same file sees only what was flushed. Reading through the
        // shared store would also show values still waiting in memory.
        platform::PrefStore disk;
        disk.Open(dir / "prefs.json");
        return disk.GetString(key);
    };
    DataDaily daily;
    daily.Load();
    // Even a plain query writes: the first lookup of a month stores its zeros and flushes them.
    EXPECT_EQ(daily.GetScore(2026, 3, 4, 1), 0);
    EXPECT_EQ(onDisk(kMarch), Month());
    daily.SetTodayScore(2026, 3, 4, 1500, 1);
    EXPECT_EQ(onDisk(kMarch), Month({{4, 1500}})) << "a daily win survives a crash";
    EXPECT_TRUE(daily.SetRewardsData(2026, 3, 4, 1));
    daily.SetTobrinGetRewards(2026, 3, 4, 1);
    // The claims were made after the last score's flush, so the file does not have the key yet and
    // the read gives an empty string.
    EXPECT_EQ(onDisk("Player_Daily_Month_Day_2026_3_4Rewards"), "") << "claims wait for the store's flush";
}

TEST_F(DataDailyTest, AMonthFirstSolvedInBothModesAddsOneCrown) {
    testsupport::TempDir dir;
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    // The total is stored before Load because Load reads it; the crowns below are added to these
    // 4.
    QVPlayerPrefs::SetInt("Player_Daily_TotoalCrown", 4);
    DataDaily daily;
    daily.Load();
    EXPECT_EQ(daily.totalCrown(), 4);
    struct Step {
        int day, score, mode, crowns;
    };
    // Day 4 solved in draw one alone leaves 4 crowns, and draw three makes it 5. Improving that
    // score adds nothing. Day 5 starts with draw three, gets no crown for a 0 in draw one and
    // reaches 6 with a score of 10, so the order of modes does not matter. Mode 2 is not a draw
    // mode and changes nothing.
    for (const Step& s : std::vector<Step>{{4, 800, 1, 4},
                                           {4, 900, 3, 5},
                                           {4, 950, 3, 5},  // already crowned
                                           {5, 700, 3, 5},
                                           {5, 0, 1, 5},  // a zero score solves nothing
                                           {5, 10, 1, 6},
                                           {6, 10, 2, 6}}) {
        SCOPED_TRACE(std::to_string(s.day) + " " + std::to_string(s.mode));
        daily.SetTodayScore(2026, 3, s.day, s.score, s.mode);
        EXPECT_EQ(daily.totalCrown(), s.crowns);
    }
    // A separate store reads the file to show that the new total was flushed and not just held in
    // memory.
    platform::PrefStore disk;
    disk.Open(dir / "prefs.json");
    EXPECT_EQ(disk.GetInt("Player_Daily_TotoalCrown"), 6);
    DataDaily again;
    again.Load();
    EXPECT_EQ(again.totalCrown(), 6);
}

TEST_F(DataDailyTest, ShortOrIncompleteMonthRecordsGetTheMissingZeros) {
    // This record covers days 1 to 3 of draw one only: it lacks the other 28 entries and the whole
    // draw-three list.
    QVPlayerPrefs::SetString(kMarch, R"({"1":[5,0,7]})");
    DataDaily daily;
    EXPECT_TRUE(daily.Solved(2026, 3, 3, 1));
    EXPECT_FALSE(daily.Solved(2026, 3, 31, 1));
    EXPECT_FALSE(daily.Solved(2026, 3, 3, 3));
    // Only the scores 5 and 7 count; the stored 0 for day 2 and the filled-in days are unsolved.
    EXPECT_EQ(daily.GetCompleteCount(2026, 3, 1, 1), 2);
    EXPECT_EQ(QVPlayerPrefs::GetString(kMarch), R"({"1":[5,0,7]})") << "untouched until a score is written";
    // Writing one draw-three score stores the completed record: both lists now have 31 entries,
    // and the old scores 5 and 7 keep their days.
    daily.SetTodayScore(2026, 3, 31, 9, 3);
    EXPECT_EQ(QVPlayerPrefs::GetString(kMarch), Month({{1, 5}, {3, 7}}, {{31, 9}}));
}

// A damaged text is one error line naming its key, reads as empty for the run and is only replaced when
// this run changes that record.
TEST_F(DataDailyTest, UnreadableTextsReadAsEmptyAndStayUntilChanged) {
    // The read step must leave the damaged text in place, while the change step must replace it
    // with exactly the text in changed.
    struct Case {
        std::string key;
        std::string damaged;
        std::function<void(DataDaily&)> read;
        std::function<void(DataDaily&)> change;
        std::string changed;
    };
    const std::string rewards = "Player_Daily_Month_Day_2026_3_4Rewards";
    const std::string boxes = "Player_Daily_Month_2026_3_TobrinGetRewardsKey";
    // The damage ranges from JSON cut short to valid JSON of the wrong shape: a word where a list
    // belongs, a mode key that is no number, a list instead of a map and a text instead of a
    // number. One bad part makes the whole record read as empty.
    const std::vector<Case> cases{
        {kMarch, "{\"1\":[1,2", [](DataDaily& d) { EXPECT_FALSE(d.Solved(2026, 3, 1, 1)); },
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 2, 50, 1); }, Month({{2, 50}})},
        {kMarch, R"({"1":"many","3":[]})",
         [](DataDaily& d) { EXPECT_EQ(d.GetTodayCompleteCount(2026, 3, 1, 1), 0); },
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 2, 50, 3); }, Month({}, {{2, 50}})},
        {kMarch, R"({"one":[1]})", [](DataDaily& d) { EXPECT_EQ(d.GetCompleteCount(2026, 3, 1, 1), 0); },
         [](DataDaily& d) { d.SetTodayScore(2026, 3, 1, 5, 1); }, Month({{1, 5}})},
        {rewards, "[1,2]", [](DataDaily& d) { EXPECT_FALSE(d.GetRewardsDataIsHave(2026, 3, 4)); },
         [](DataDaily& d) { EXPECT_TRUE(d.SetRewardsData(2026, 3, 4, 1)); },
         R"({"Player_Daily_Month_Day_2026_3_4Rewards":1})"},
        {boxes, R"({"a":"b"})", [](DataDaily& d) { EXPECT_EQ(d.GetTobrinGetRewards(2026, 3, 4), 0); },
         [](DataDaily& d) { d.SetTobrinGetRewards(2026, 3, 9, 1); },
         R"({"Player_Daily_Month_2026_3_9_TobrinGetRewardsKey":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        platform::PrefStore::Instance().Reset();
        QVPlayerPrefs::SetString(c.key, c.damaged);
        testsupport::LogCapture log;
        DataDaily daily;
        c.read(daily);
        // The second read shows that the failure is remembered; parsing the text again would log a
        // second line.
        c.read(daily);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.key));
        EXPECT_EQ(QVPlayerPrefs::GetString(c.key), c.damaged);
        c.change(daily);
        // Only this run's entry is stored, with nothing salvaged from the old text. For the reward
        // boxes, day 4 was merely read, so day 9 is the one entry.
        EXPECT_EQ(QVPlayerPrefs::GetString(c.key), c.changed);
    }
}

TEST_F(DataDailyTest, ARefusedFlushKeepsTheScoreAndIsReportedOnce) {
    testsupport::TempDir dir;
    // A regular file cannot act as a folder, so the store has nowhere to create prefs.json and its
    // flushes fail.
    std::ofstream(dir / "file") << "a file where the store's folder should be";
    platform::PrefStore::Instance().Open(dir / "file" / "prefs.json");
    testsupport::LogCapture log;
    DataDaily daily;
    // This first lookup of March already tries to flush and is refused. The May score below fails
    // again, so the single error line counted at the end covers several refusals.
    EXPECT_EQ(daily.GetTodayCompleteCount(2026, 3, 4, 1), 0);
    EXPECT_NO_THROW(daily.SetTodayScore(2026, 5, 4, 100, 1));
    EXPECT_EQ(daily.GetTodayCompleteCount(2026, 5, 4, 1), 1) << "the win stays in memory for the next save";
    EXPECT_TRUE(platform::PrefStore::Instance().lastFlushFailed());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(DataDailyTest, LoadClearsTheShownMonth) {
    DataDaily daily;
    // The shown date is set to nonzero values first, so the zeros checked after Load must come
    // from Load and not from the initial state.
    daily.showingYear = 2026;
    daily.showingMonth = 3;
    daily.showingDay = 4;
    daily.Load();
    EXPECT_EQ(daily.showingYear, 0);
    EXPECT_EQ(daily.showingMonth, 0);
    EXPECT_EQ(daily.showingDay, 0);
    // The fixture emptied the store, so there is no stored crown total and the count starts at 0.
    EXPECT_EQ(daily.totalCrown(), 0);
}

}  // namespace
