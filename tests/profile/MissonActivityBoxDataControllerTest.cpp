// The activity-point ledger: the week test, chests at their needs, milestone events, and the daily and
// weekly records across midnight, a new week and the store.
#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "profile/DailyFixture.h"
#include "profile/MissonActivityBoxDataController.h"
#include "support/LogCapture.h"

using namespace std::chrono;
using QVSdk::QVPlayerPrefs;
using Tervalo::GameDate;
using Tervalo::MissonActivityBoxDataController;
using testsupport::At;

namespace {

// The stored key names are spelled out here, so a record saved under a changed name makes these
// tests fail. The day and the week each have their own date, points and chest flags.
constexpr const char* kDayDate = "GameMissonData_EverDayActivitySaveArchiveDate";
constexpr const char* kDayPoints = "GameMissonData_EverDayActivityData";
constexpr const char* kDayFlags = "GameMissonData_EverDayActivityBoxGetRewards";
constexpr const char* kWeekDate = "GameMissonData_EverWeekActivitySaveArchiveDate";
constexpr const char* kWeekPoints = "GameMissonData_EverWeekActivityData";
constexpr const char* kWeekFlags = "GameMissonData_EverWeekActivityBoxGetRewards";

// Monday 2 March 2026 starts the week of the fixture's Wednesday.
const GameDate kMonday = At(2026y / March / 2);
// kSundayBefore closes the previous week; kSunday, 8 March, is the last day of the week that
// kMonday starts.
const GameDate kSundayBefore = At(2026y / March / 1);
const GameDate kSunday = At(2026y / March / 8);

// Gives each test a ledger already loaded at the fixture's clock, noon on Wednesday 4 March 2026.
// The controller reads its chest table while it is constructed, and members are built before SetUp
// runs, so the base class constructor has to have the table in place.
class LedgerTest : public testsupport::DailyFixture {
protected:
    LedgerTest() { ledger.Load(); }
    // Test chest needs: daily 20, 40, 100; weekly 200, 400.
    MissonActivityBoxDataController ledger;
};

// The order of the arguments matters: the answer is false once end reaches the Monday after start,
// and true for an end before start. Sunday 23:59 to Monday 00:01 is a new week, but Monday 00:01
// back to Sunday 23:00 is not, so a clock set back does not clear the weekly record.
TEST(ActivityWeek, TheSameWeekRunsFromMonday0000ToSunday) {
    struct Case {
        const char* name;
        GameDate start, end;
        bool same;
    };
    // Two minutes across Sunday midnight split a week, while nearly seven days from Monday 00:00
    // do not. In the last row 31 December 2026 is a Thursday and 3 January 2027 the Sunday after
    // it, so comparing years as well would give the wrong answer.
    const std::vector<Case> cases{
        {"Sunday 23:59 to Monday 00:01", kSundayBefore + 23h + 59min, kMonday + 1min, false},
        {"Sunday 22:00 to Monday 08:00", kSundayBefore + 22h, kMonday + 8h, false},
        {"Monday 00:00 to Sunday 23:59", kMonday, kSunday + 23h + 59min, true},
        {"Wednesday to Saturday", kMonday + days{2} + 12h, kMonday + days{5} + 7h, true},
        {"Monday 00:00 to the next Monday 00:00", kMonday, kMonday + days{7}, false},
        {"seven days later, midweek", kMonday + days{2} + 12h, kMonday + days{9} + 12h, false},
        {"weeks later", kMonday, kMonday + days{30}, false},
        {"the same moment", kMonday + 5h, kMonday + 5h, true},
        {"a clock turned back within the week", kMonday + days{3}, kMonday + days{1}, true},
        {"a clock turned back into the week before", kMonday + 1min, kSundayBefore + 23h, true},
        {"across the new year", At(2026y / December / 31, 20h), At(2027y / January / 3, 9h), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MissonActivityBoxDataController::IsInSameWeek(c.start, c.end), c.same);
    }
}

TEST_F(LedgerTest, AFirstStartHasNothingAndResetsTheMilestones) {
    for (const char* key :
         {"TobrinLogEvent_Task_daily_activity_40_Key", "TobrinLogEvent_Task_daily_weekly_600_Key"})
        QVPlayerPrefs::SetBool(key, true);
    // The constructor's load ran before the two flags were set, so it takes another load, still
    // without a saved record, to show them cleared.
    ledger.Load();
    EXPECT_EQ(ledger.EverDayActivity(), 0);
    EXPECT_EQ(ledger.EverWeekActivity(), 0);
    EXPECT_EQ(ledger.EverDayActivityBoxGetRewards, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ledger.EverWeekActivityBoxGetRewards, (std::vector<int>{0, 0}));
    EXPECT_FALSE(QVPlayerPrefs::GetBool("TobrinLogEvent_Task_daily_activity_40_Key"));
    EXPECT_FALSE(QVPlayerPrefs::GetBool("TobrinLogEvent_Task_daily_weekly_600_Key"));
    EXPECT_FALSE(ledger.CheckEverDayActivityBoxGetReward());
    EXPECT_FALSE(ledger.CheckEverWeekActivityBoxGetReward());
}

// A chest is ready when its need is reached and its flag is still 0: 19 of 20 is not enough, 20
// is, and opening it leaves the check waiting for the second chest.
TEST_F(LedgerTest, AChestIsReadyAtExactlyItsNeedUntilOpened) {
    ledger.AddActivity(19);
    EXPECT_FALSE(ledger.CheckEverDayActivityBoxGetReward());
    ledger.AddActivity(1);
    EXPECT_TRUE(ledger.CheckEverDayActivityBoxGetReward());
    ledger.SetEverDayActivityBoxGetRewards(0, 1);
    EXPECT_FALSE(ledger.CheckEverDayActivityBoxGetReward()) << "the next chest needs 40";
    ledger.AddActivity(20);
    EXPECT_TRUE(ledger.CheckEverDayActivityBoxGetReward());
    EXPECT_EQ(ledger.GetEverDayActivityBoxGetRewards(0), 1);
    // Daily chest indices run from 0 to 2. An index on either side reads as 0, the same answer as
    // for an unopened chest.
    EXPECT_EQ(ledger.GetEverDayActivityBoxGetRewards(3), 0);
    EXPECT_EQ(ledger.GetEverDayActivityBoxGetRewards(-1), 0);
    // These are the first indices past the daily and the weekly list; the writes must neither fail
    // nor make the lists longer.
    ledger.SetEverDayActivityBoxGetRewards(3, 1);
    ledger.SetEverWeekActivityBoxGetRewards(2, 1);
    EXPECT_EQ(ledger.EverDayActivityBoxGetRewards.size(), 3u) << "writes outside are ignored";
    EXPECT_EQ(ledger.EverWeekActivityBoxGetRewards.size(), 2u);
}

// AddDayActivity leaves the weekly total alone. If today's 150 were counted in, 199 more would
// make 349 and pass the need of 200; the chest has to wait for the weekly total itself.
TEST_F(LedgerTest, TheWeeklyCheckIgnoresTodaysPoints) {
    ledger.AddDayActivity(150);
    EXPECT_FALSE(ledger.CheckEverWeekActivityBoxGetReward());
    ledger.AddWeekActivity(199);
    EXPECT_FALSE(ledger.CheckEverWeekActivityBoxGetReward());
    ledger.AddWeekActivity(1);
    EXPECT_TRUE(ledger.CheckEverWeekActivityBoxGetReward());
    ledger.SetEverWeekActivityBoxGetRewards(0, 1);
    EXPECT_FALSE(ledger.CheckEverWeekActivityBoxGetReward());
    EXPECT_EQ(ledger.EverDayActivity(), 150);
}

TEST_F(LedgerTest, MilestonesAreSentOnceUntilANewDayOrWeek) {
    // AddActivity raises both totals. 35 stays below the day's 40 and 65 passes it, while the same
    // 65 is short of the week's 200.
    ledger.AddActivity(35);
    ledger.AddActivity(30);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Task_daily_activity_40"});
    ClearSent();
    // One addition can pass several milestones, sent in rising order: 65 + 40 = 105 passes 70 and
    // 100, and 40 is not sent again.
    ledger.AddActivity(40);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Task_daily_activity_70", "Task_daily_activity_100"}));
    ClearSent();
    // The week stood at 105, so 200 more makes 305 and passes two milestones at once.
    ledger.AddWeekActivity(200);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Task_daily_weekly_200", "Task_daily_weekly_300"}));
    ClearSent();

    SetClock(At(2026y / March / 5, 9h));  // Thursday: a new day, the same week
    // The day starts from 0 again, so 45 passes just the 40. The week goes on from 305 to 350 and
    // sends nothing new.
    ledger.AddActivity(45);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Task_daily_activity_40"}) << "the day's set was reset";
    EXPECT_EQ(ledger.EverWeekActivity(), 350);
    ClearSent();

    SetClock(At(2026y / March / 9, 9h));  // Monday: a new week
    // The week's total and its sent marks both start over on Monday: 210 passes 200 but not 300.
    ledger.AddWeekActivity(210);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Task_daily_weekly_200"});
}

TEST_F(LedgerTest, MidnightStartsANewDayAndMondayANewWeek) {
    struct Case {
        const char* name;
        GameDate saved, checked;
        int day, week;
    };
    // Dates decide, not elapsed time. From Tuesday 23:59 to Wednesday 00:01 the day's 70 points go
    // and the week's 70 stay. The last row lands on the same weekday and hour, which a comparison
    // of weekdays alone would take for the same day.
    const std::vector<Case> cases{
        {"23:59 to 00:01 midweek", kMonday + days{1} + 23h + 59min, kMonday + days{2} + 1min, 0, 70},
        {"Sunday 23:59 to Monday 00:01", kSundayBefore + 23h + 59min, kMonday + 1min, 0, 0},
        {"later the same day", kMonday + 8h, kMonday + 20h, 70, 70},
        {"seven days later", kMonday + days{2} + 8h, kMonday + days{9} + 8h, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the load below would find what the row before had stored.
        platform::PrefStore::Instance().Reset();
        SetClock(c.saved);
        MissonActivityBoxDataController before;
        before.Load();
        before.AddActivity(70);
        before.SetEverDayActivityBoxGetRewards(0, 1);
        before.SetEverWeekActivityBoxGetRewards(1, 1);
        // Saved before the clock moves, so the store holds the points under the old date.
        before.Save();
        SetClock(c.checked);
        // Nothing is loaded or saved after the clock moved: reading the total is enough to roll
        // the record over.
        EXPECT_EQ(before.EverDayActivity(), c.day) << "in the running app";
        EXPECT_EQ(before.EverWeekActivity(), c.week);
        // The flags go with their points. One left at 1 would keep a chest shut for the whole new
        // day or week.
        EXPECT_EQ(before.GetEverDayActivityBoxGetRewards(0), c.day ? 1 : 0);
        EXPECT_EQ(before.GetEverWeekActivityBoxGetRewards(1), c.week ? 1 : 0);
        MissonActivityBoxDataController restarted;
        restarted.Load();
        EXPECT_EQ(restarted.EverDayActivity(), c.day) << "after a restart";
        EXPECT_EQ(restarted.EverWeekActivity(), c.week);
    }
}

TEST_F(LedgerTest, ASaveAfterMidnightStoresZerosUnderTheNewDate) {
    SetClock(kSundayBefore + 23h + 59min);
    // The constructor loaded on Wednesday, which is later than this Sunday. Loading again starts
    // the records on Sunday, so that Monday counts as a later day and week.
    ledger.Load();
    ledger.AddActivity(120);
    ledger.SetEverDayActivityBoxGetRewards(2, 1);
    SetClock(kMonday + 1min);
    // Save has to roll over before it writes. Otherwise Sunday's 120 points and opened chest would
    // be stored under Monday's date and read back as Monday's own.
    ledger.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(kDayDate), "2026-03-02 00:01:00");
    EXPECT_EQ(QVPlayerPrefs::GetString(kWeekDate), "2026-03-02 00:01:00");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(QVPlayerPrefs::GetInt(kDayPoints, -1), 0);
    EXPECT_EQ(QVPlayerPrefs::GetString(kDayFlags), "0,0,0");
    EXPECT_EQ(QVPlayerPrefs::GetInt(kWeekPoints, -1), 0) << "last week's points stay with last week";
    EXPECT_EQ(QVPlayerPrefs::GetString(kWeekFlags), "0,0");
}

TEST_F(LedgerTest, StoredFormsReadBackAndShortFlagListsArePadded) {
    struct Case {
        const char* dayFlags;
        const char* weekFlags;
        std::vector<int> day, week;
    };
    // One entry that is not a number voids the whole list: "x,1" gives three zeros, not 0,1,0. A
    // list that is merely short keeps what it has and gets zeros behind it.
    const std::vector<Case> cases{
        {"1,0,1", "0,1", {1, 0, 1}, {0, 1}},
        {"1", "1", {1, 0, 0}, {1, 0}},
        {"", "", {0, 0, 0}, {0, 0}},
        {"x,1", "1,,0", {0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayFlags);
        for (const char* key : {kDayDate, kWeekDate}) QVPlayerPrefs::SetString(key, "2026-03-02 10:00:00");
        QVPlayerPrefs::SetInt(kDayPoints, 30);
        QVPlayerPrefs::SetInt(kWeekPoints, 230);
        QVPlayerPrefs::SetString(kDayFlags, c.dayFlags);
        QVPlayerPrefs::SetString(kWeekFlags, c.weekFlags);
        // Eight hours after the stored time but on the same day, so the date gives no reason to
        // drop the points.
        SetClock(At(2026y / March / 2, 18h));
        ledger.Load();
        EXPECT_EQ(ledger.EverDayActivityBoxGetRewards, c.day);
        EXPECT_EQ(ledger.EverWeekActivityBoxGetRewards, c.week);
        EXPECT_EQ(ledger.EverDayActivity(), 30) << "the points still count";
        EXPECT_EQ(ledger.EverWeekActivity(), 230);
        ledger.SetEverDayActivityBoxGetRewards(2, 1);
        EXPECT_EQ(ledger.GetEverDayActivityBoxGetRewards(2), 1) << "a padded flag keeps its write";
        ledger.Save();
    }
    // These are the last row's records: its flags read as zeros, then daily chest 2 was opened and
    // saved.
    EXPECT_EQ(QVPlayerPrefs::GetString(kDayFlags), "0,0,1");
    EXPECT_EQ(QVPlayerPrefs::GetString(kWeekFlags), "0,0");
    EXPECT_EQ(QVPlayerPrefs::GetString(kDayDate), "2026-03-02 18:00:00");
}

TEST_F(LedgerTest, TheOriginalsDateFormReadsAndAnyOtherGivesFreshRecords) {
    struct Case {
        const char* date;
        int day, week;
    };
    // The slash form is month first, so 3/3 is Tuesday: its day is over but its week still runs.
    // Dots are not read, nor is hour 13 with PM, and a date that cannot be read costs both
    // records.
    for (const Case& c : std::vector<Case>{{"3/4/2026 11:00:00 AM", 55, 255},
                                           {"03/04/2026 9:05:09 AM", 55, 255},
                                           {"3/3/2026 11:00:00 PM", 0, 255},
                                           {"04.03.2026 11:00:00", 0, 0},
                                           {"3/4/2026 13:00:00 PM", 0, 0}}) {
        SCOPED_TRACE(c.date);
        for (const char* key : {kDayDate, kWeekDate}) QVPlayerPrefs::SetString(key, c.date);
        QVPlayerPrefs::SetInt(kDayPoints, 55);
        QVPlayerPrefs::SetInt(kWeekPoints, 255);
        ledger.Load();
        EXPECT_EQ(ledger.EverDayActivity(), c.day);
        EXPECT_EQ(ledger.EverWeekActivity(), c.week);
        // Dropping the day's record also deletes its stored points during the load, without
        // waiting for a save.
        EXPECT_EQ(QVPlayerPrefs::HasKey(kDayPoints), c.day != 0);
    }
    ledger.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(kDayDate), "2026-03-04 12:00:00") << "written in the saved form";
}

TEST_F(LedgerTest, WithoutATableNoChestIsEverAvailable) {
    // The roots have to change before the controller below is built, because its constructor reads
    // the table.
    platform::Resources::SetRoots({kTables + "/missing"});
    testsupport::LogCapture log;
    MissonActivityBoxDataController empty;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ConfigData/MissonData/MissonEverDayActivity"));
    empty.Load();
    // 5000 is far above the needs in the test table, so a chest could stay shut here just for want
    // of table rows. The points are counted all the same.
    empty.AddActivity(5000);
    EXPECT_FALSE(empty.CheckEverDayActivityBoxGetReward());
    EXPECT_FALSE(empty.CheckEverWeekActivityBoxGetReward());
    EXPECT_EQ(empty.EverDayActivity(), 5000);
}

}  // namespace
