// The daily mission book: counters by mission type, completion events, play minutes, the scan after a win,
// claims, and the record's life across midnight and through the store.
#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "profile/DailyFixture.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/MissonDataController.h"
#include "support/LogCapture.h"

using namespace std::chrono;
using QVSdk::QVPlayerPrefs;
using Tervalo::EverDayMissonArchiveData;
using Tervalo::MissonActivityBoxDataController;
using Tervalo::MissonData;
using Tervalo::MissonDataController;
using testsupport::At;

namespace {

// Spelled out like the record below, so that a change to the stored names or layout shows up as a
// failure.
constexpr const char* kDateKey = "GameMissonData_SaveArchiveDate";
constexpr const char* kRecordKey = "GameMissonData_EverDayMissonArchiveData";
// Compared as exact text, so field order and spacing count too. The eight states stand for the
// eight missions of the test table.
const std::string kFreshRecord =
    R"({"GameCompleteTime":0,"UseMagicPropertyTime":0,"UseHintPropertyTime":0,"UseUndoPropertyTime":0,)"
    R"("ClickGameDogTime":0,"CollectionDogFoodNumber":0,"CollectionMedalNumber":0,"PlayingGameTime":0,)"
    R"("MissonDataGetRewardStates":[0,0,0,0,0,0,0,0]})";

// Gives each test a book loaded at noon on Wednesday 4 March 2026 and an activity ledger to claim
// into. The book reads its mission table when constructed, so the base class constructor has to
// have the table in place by then.
class MissonBookTest : public testsupport::DailyFixture {
protected:
    MissonBookTest() { book.Load(); }
    // Moves the frame clock to t seconds of running time, in frames the host could take.
    static void RunTo(double t) {
        // The last frame is cut to what is left, so the clock stops at t: from 0 to 59.9 takes 239
        // frames of 0.25 and one of about 0.15. A t already reached adds no frame.
        while (platform::Time::realtimeSinceStartup() < t)
            platform::Time::BeginFrame(std::min(0.25, t - platform::Time::realtimeSinceStartup()));
    }
    // Returns the ids found by the scan after a win. The list goes in with one blank row, so a
    // scan that appended instead of replacing would show an extra id.
    std::vector<int> ListedIds() {
        std::vector<MissonData> listed{MissonData{}};
        book.CheckGameCompleteIsShowMissonPanelGetScoreAnim(listed);
        std::vector<int> ids;
        for (const auto& row : listed) ids.push_back(row.Id);
        return ids;
    }
    MissonDataController book;
    // Not loaded by the constructor; tests that check its totals call Load first.
    MissonActivityBoxDataController activity;
};

// The test table has one mission per type, Id = type + 1, each with its own target.
TEST_F(MissonBookTest, EachTypeCountsIntoItsOwnCounterAndSendsItsEvent) {
    // The member pointer lets the test look at the record's field itself. A getter and a setter
    // that mixed up two types in the same way would otherwise agree with each other.
    struct Case {
        int type;
        int32_t EverDayMissonArchiveData::*counter;
        int target;
        std::string event;
    };
    // The event names follow no single pattern ("win3", "magic_2", "medal" without a number), so
    // each is written out.
    const std::vector<Case> cases{
        {0, &EverDayMissonArchiveData::GameCompleteTime, 3, "Task_daily_win3"},
        {1, &EverDayMissonArchiveData::UseMagicPropertyTime, 2, "Task_daily_magic_2"},
        {2, &EverDayMissonArchiveData::UseHintPropertyTime, 1, "Task_daily_hint_1"},
        {3, &EverDayMissonArchiveData::UseUndoPropertyTime, 4, "Task_daily_cancel_4"},
        {4, &EverDayMissonArchiveData::ClickGameDogTime, 5, "Task_daily_dog_5"},
        {5, &EverDayMissonArchiveData::CollectionDogFoodNumber, 6, "Task_daily_collect_6"},
        {6, &EverDayMissonArchiveData::CollectionMedalNumber, 1, "Task_daily_medal"},
        {7, &EverDayMissonArchiveData::PlayingGameTime, 30, "Task_daily_time30"},
    };
    // An assertion that stops the test, because the loop uses the type as an index into the table.
    ASSERT_EQ(book.MissonDatas.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // With the store emptied, the load below starts from a fresh record, and the sum over all
        // types can show that one counter alone moved.
        platform::PrefStore::Instance().Reset();
        ClearSent();
        book.Load();
        // SetMissonArchiveData adds to the counter rather than replacing it. Where the target is 1
        // this adds 0, which must not finish the mission.
        book.SetMissonArchiveData(c.type, c.target - 1);
        EXPECT_TRUE(ListedIds().empty()) << "one short of the target";
        book.SetMissonArchiveData(c.type, 1);
        EXPECT_EQ(book.GetMissonArchiveData(c.type), c.target);
        EXPECT_EQ((*book.everDayMissonArchiveData).*c.counter, c.target);
        int total = 0;
        for (int type = 0; type < 8; ++type) total += book.GetMissonArchiveData(type);
        EXPECT_EQ(total, c.target) << "no other counter moved";
        EXPECT_EQ(ListedIds(), std::vector<int>{c.type + 1});
        // A new ledger for each row: one shared by all eight claims would add up their points and
        // could pass a daily milestone, whose event would then appear in Sent() as well.
        MissonActivityBoxDataController ledger;
        ledger.Load();
        EXPECT_TRUE(book.ClaimMisson(book.MissonDatas[static_cast<size_t>(c.type)], ledger));
        // The event comes with the claim, and exactly once; reaching the target beforehand must
        // not add another.
        EXPECT_EQ(Sent(), std::vector<std::string>{c.event});
    }
}

TEST_F(MissonBookTest, TypesOutsideTheEightChangeNothing) {
    // 8 is the first value past the known types, and -1 would land before the first one if it were
    // used as an index.
    for (int type : {8, -1, 100}) {
        SCOPED_TRACE(type);
        book.SetMissonArchiveData(type, 5);
        EXPECT_EQ(book.GetMissonArchiveData(type), 0);
        book.SendEvent(type, 5);
    }
    book.Save();
    // Comparing the whole text also catches a stray write to a counter or claim state that the
    // getter calls above do not read.
    EXPECT_EQ(QVPlayerPrefs::GetString(kRecordKey), kFreshRecord);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MissonBookTest, PlayMinutesCountWholeMinutesOfRunningTime) {
    struct Step {
        double at;
        int minutes;
    };
    // Part minutes are cut off, not rounded: 119.9 seconds is 1 minute. Repeating 120.0 must not
    // count the same minutes again, and the jump to 300.5 has to bring in three minutes at once.
    for (const Step& s : std::vector<Step>{{59.9, 0}, {119.9, 1}, {120.0, 2}, {120.0, 2}, {300.5, 5}}) {
        SCOPED_TRACE(s.at);
        RunTo(s.at);
        book.SetMissonArchiveTime();
        EXPECT_EQ(book.GetMissonArchiveData(7), s.minutes);
    }
    // SetMissonArchiveTime is not called here, so the sixth minute can come in through Save alone.
    RunTo(365);
    book.Save();
    EXPECT_EQ(book.GetMissonArchiveData(7), 6) << "a save counts the minutes first";
}

TEST_F(MissonBookTest, TheScanAfterAWinListsFinishedUnclaimedMissionsInTableOrder) {
    EXPECT_TRUE(ListedIds().empty());
    std::vector<MissonData> listed;
    // Called directly because ListedIds drops the return value.
    EXPECT_FALSE(book.CheckGameCompleteIsShowMissonPanelGetScoreAnim(listed));
    // Counted out of table order on purpose, to show that the list follows the table. 40 minutes
    // also goes past the target of 30, so a mission counts as finished at or above its target.
    book.SetMissonArchiveData(7, 40);  // Id 8
    book.SetMissonArchiveData(2, 1);   // Id 3
    book.SetMissonArchiveData(0, 3);   // Id 1
    book.SetMissonArchiveData(1, 1);   // Id 2, one short
    EXPECT_TRUE(book.CheckGameCompleteIsShowMissonPanelGetScoreAnim(listed));
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 3, 8}));
    ASSERT_TRUE(book.ClaimMisson(book.MissonDatas[2], activity));
    // The counter still grows after the claim, so the claim state has to keep the mission off the
    // list, not the count.
    book.SetMissonArchiveData(2, 50);
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 8})) << "a claimed mission is never listed again";
}

TEST_F(MissonBookTest, AClaimAddsItsPointsToBothTotalsOnce) {
    const MissonData& medal = book.MissonDatas[6];
    // The totals checked below rest on this table value, so the test stops here if it differs.
    ASSERT_EQ(medal.completeMissonRewardLiveness, 25);
    activity.Load();
    EXPECT_FALSE(book.ClaimMisson(medal, activity)) << "not finished";
    book.SetMissonArchiveData(6, 1);
    EXPECT_TRUE(book.ClaimMisson(medal, activity));
    EXPECT_FALSE(book.ClaimMisson(medal, activity));
    book.SetMissonArchiveData(6, 3);
    EXPECT_FALSE(book.ClaimMisson(medal, activity)) << "its counter keeps growing, the claim stays";
    EXPECT_EQ(activity.EverDayActivity(), 25);
    EXPECT_EQ(activity.EverWeekActivity(), 25);
    EXPECT_EQ(book.GetMissionGetRewardState(6), 1);
    // 1 before the claim and 3 after it: claiming neither resets nor freezes the counter.
    EXPECT_EQ(book.GetMissonArchiveData(6), 4);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Task_daily_medal"});
}

TEST_F(MissonBookTest, TheStoredRecordReadsBackOnTheSameDay) {
    book.SetMissonArchiveData(0, 2);
    book.SetMissonArchiveData(5, 14);
    // Sets the claim state directly, without a finished mission, points or an event.
    book.SetMissionGetRewardState(0, 1);
    // 570 seconds of running time, which the save turns into 9 whole minutes.
    RunTo(9 * 60 + 30);
    book.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(kDateKey), "2026-03-04 12:00:00");
    EXPECT_EQ(
        QVPlayerPrefs::GetString(kRecordKey),
        R"({"GameCompleteTime":2,"UseMagicPropertyTime":0,"UseHintPropertyTime":0,"UseUndoPropertyTime":0,)"
        R"("ClickGameDogTime":0,"CollectionDogFoodNumber":14,"CollectionMedalNumber":0,"PlayingGameTime":9,)"
        R"("MissonDataGetRewardStates":[1,0,0,0,0,0,0,0]})");
    SetClock(At(2026y / March / 4, 23h + 59min));
    // A second controller shares nothing with the first but the store, so it stands in for a
    // restart. At 23:59 the record is nearly twelve hours old but still today's.
    MissonDataController later;
    later.Load();
    EXPECT_EQ(later.GetMissonArchiveData(5), 14);
    EXPECT_EQ(later.GetMissionGetRewardState(0), 1);
}

TEST_F(MissonBookTest, MidnightReplacesTheRecordAtTheFirstAccess) {
    SetClock(At(2026y / March / 4, 23h + 59min));
    book.Load();
    book.SetMissonArchiveData(0, 3);
    book.SetMissionGetRewardState(0, 1);
    book.Save();
    SetClock(At(2026y / March / 5, 1min));
    // No load or save comes in between: the getter notices the new date, replaces the record and
    // deletes the stored one.
    EXPECT_EQ(book.GetMissonArchiveData(0), 0);
    EXPECT_EQ(book.GetMissionGetRewardState(0), 0);
    EXPECT_FALSE(QVPlayerPrefs::HasKey(kRecordKey)) << "the earlier day's keys are deleted";
    EXPECT_FALSE(QVPlayerPrefs::HasKey(kDateKey));
}

TEST_F(MissonBookTest, ASaveAfterMidnightStoresZerosUnderTheNewDate) {
    SetClock(At(2026y / March / 4, 23h + 59min));
    book.Load();
    book.SetMissonArchiveData(0, 3);
    book.SetMissonArchiveData(4, 2);
    SetClock(At(2026y / March / 5, 1min));
    // The save has to check the date before it writes. Otherwise yesterday's 3 wins and 2 dog
    // clicks would be stored under 5 March and count for the new day.
    book.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(kDateKey), "2026-03-05 00:01:00");
    EXPECT_EQ(QVPlayerPrefs::GetString(kRecordKey), kFreshRecord);
}

// Only an earlier day's record, or a date that reads as none, gives a fresh record; a later day's is kept
// (the clock was turned back), and so is the original's month/day/year form.
TEST_F(MissonBookTest, StoredRecordsOfEarlierDaysOrOtherFormsGiveAFreshRecord) {
    struct Case {
        const char* date;
        bool kept, keysStay;
    };
    const std::string stored = R"({"GameCompleteTime":7,"MissonDataGetRewardStates":[1,1,1,1,1,1,1,1]})";
    // The first row is about twelve hours old, yet its date is over. An earlier day's keys are
    // deleted at load, while a date that cannot be read gives a fresh record but leaves the keys
    // in place.
    for (const Case& c : std::vector<Case>{{"2026-03-03 23:59:59", false, false},
                                           {"2026-03-05 08:00:00", true, true},
                                           {"3/4/2026 12:00:00 PM", true, true},
                                           {"12/29/2025 3:05:09 PM", false, false},
                                           {"04.03.2026 12:00:00", false, true}}) {
        SCOPED_TRACE(c.date);
        QVPlayerPrefs::SetString(kDateKey, c.date);
        QVPlayerPrefs::SetString(kRecordKey, stored);
        book.Load();
        EXPECT_EQ(book.GetMissonArchiveData(0), c.kept ? 7 : 0);
        EXPECT_EQ(book.GetMissionGetRewardState(0), c.kept ? 1 : 0);
        EXPECT_EQ(QVPlayerPrefs::HasKey(kDateKey), c.keysStay);
        EXPECT_EQ(QVPlayerPrefs::HasKey(kRecordKey), c.keysStay);
        if (c.keysStay) {
            EXPECT_EQ(QVPlayerPrefs::GetString(kRecordKey), stored) << "until the next save";
        }
    }
    // The last row left its unreadable date and old record in the store; this save replaces both.
    book.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(kDateKey), "2026-03-04 12:00:00");
    EXPECT_EQ(QVPlayerPrefs::GetString(kRecordKey), kFreshRecord);
}

// A short state list gets zeros up to the table's length: writes beyond it used to be lost, so the mission
// there could be claimed on every call.
TEST_F(MissonBookTest, AShortStoredStateListIsPaddedToTheTable) {
    struct Case {
        const char* states;
        size_t size;
        int second;
    };
    // The target index 2 lies beyond the first two lists, so the claim below writes into a padded
    // place. A list longer than the table is not cut: ten states stay ten.
    for (const Case& c : std::vector<Case>{{"[]", 8, 0}, {"[1,1]", 8, 1}, {"[0,0,0,0,0,0,0,0,0,1]", 10, 0}}) {
        SCOPED_TRACE(c.states);
        QVPlayerPrefs::SetString(kDateKey, "2026-03-04 08:00:00");
        QVPlayerPrefs::SetString(
            kRecordKey,
            std::string(R"({"UseHintPropertyTime":1,"MissonDataGetRewardStates":)") + c.states + "}");
        book.Load();
        EXPECT_EQ(book.everDayMissonArchiveData->MissonDataGetRewardStates.size(), c.size);
        EXPECT_EQ(book.GetMissionGetRewardState(1), c.second);
        EXPECT_EQ(book.GetMissonArchiveData(2), 1);
        ClearSent();
        EXPECT_TRUE(book.ClaimMisson(book.MissonDatas[2], activity));
        // Refused because the first claim's state was kept, and so a single event is sent for the
        // two calls.
        EXPECT_FALSE(book.ClaimMisson(book.MissonDatas[2], activity));
        EXPECT_EQ(Sent().size(), 1u);
    }
}

TEST_F(MissonBookTest, AnUnreadableStoredRecordIsOneErrorAndAFreshStart) {
    // Broken JSON, an array, null and a text where a number belongs each take the same path: one
    // error, eight zeroed states and the stored record deleted.
    for (const char* text : {"{\"GameCompleteTime\":", "[1,2,3]", "null", R"({"GameCompleteTime":"two"})"}) {
        SCOPED_TRACE(text);
        // Today's date, so the load goes on to read the record instead of dropping it for its age.
        QVPlayerPrefs::SetString(kDateKey, "2026-03-04 08:00:00");
        QVPlayerPrefs::SetString(kRecordKey, text);
        testsupport::LogCapture log;
        book.Load();
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_EQ(book.everDayMissonArchiveData->MissonDataGetRewardStates.size(), 8u);
        EXPECT_FALSE(QVPlayerPrefs::HasKey(kRecordKey));
    }
}

TEST_F(MissonBookTest, WithoutATableTheBookStillStartsAndHasNoMissions) {
    platform::Resources::SetRoots({kTables + "/missing"});
    testsupport::LogCapture log;
    MissonDataController empty;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ConfigData/MissonData/MissonData"));
    empty.Load();
    // Counters do not depend on the table: the count reaches 10, but without table rows there is
    // no mission to finish.
    empty.SetMissonArchiveData(0, 10);
    std::vector<MissonData> listed;
    EXPECT_FALSE(empty.CheckGameCompleteIsShowMissonPanelGetScoreAnim(listed));
    EXPECT_EQ(empty.GetMissonArchiveData(0), 10);
    empty.Save();
    EXPECT_TRUE(QVPlayerPrefs::HasKey(kRecordKey));
}

// The record is an optional that stays empty until Load. Counting before that is ignored and must
// not create a record, and reading gives 0, so Load has to come before the first count.
TEST_F(MissonBookTest, BeforeAnyLoadCountsAreIgnored) {
    MissonDataController unloaded;
    unloaded.SetMissonArchiveData(0, 1);
    EXPECT_EQ(unloaded.GetMissonArchiveData(0), 0);
    EXPECT_FALSE(unloaded.everDayMissonArchiveData.has_value());
}

}  // namespace
