// The scene controller's level, experience, stars and today's wins; the data reset; the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/QVTools.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "platform/time/LocalClock.h"
#include "services/MyGameAnalytics.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::GameManager;
using Tervalo::LevelUpData;
using Tervalo::PrefsKey;

namespace {

using namespace std::chrono;
// A fixed morning used as today, so the stored day text and the comparison with yesterday do not
// depend on when the test runs.
const local_seconds kToday = local_days(year(2026) / 12 / 29) + hours(9);

// Gives each test its own store file and a stopped clock. Tests put their stored values in place
// first and call Make() afterwards, because the controller loads them as it starts.
class PlayerTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        platform::PrefStore::Instance().Open(dir_.path() / "prefs.json");
        platform::LocalClock::Set(kToday);
        Tervalo::MyGameAnalytics::ClearSent();
    }
    // The world goes down first, while the store and the fixed clock are still there for its
    // objects.
    void TearDown() override {
        platform::World::Reset();
        platform::PrefStore::Instance().Reset();
        platform::LocalClock::UseSystem();
    }
    // A bare scene controller: no table, the shipped level-up table.
    GameManager& Make() {
        auto* gm = platform::World::Instance().CreateObject("GameManager")->AddComponent<GameManager>();
        // Gives the new controller one frame to start; the loaded level, totals and day are read
        // after it.
        testsupport::StepFrames(1);
        return *gm;
    }
    // Rows whose thresholds tell them apart: row i needs 1000 + i, or i in the test mode.
    static std::vector<LevelUpData> NumberedRows(int count) {
        std::vector<LevelUpData> rows;
        // Row 99, for example, is level 100 with threshold 1099, or 99 in the test mode, so a
        // result names the row it came from.
        for (int i = 0; i < count; ++i) rows.push_back({i + 1, 1000 + i, "", 0, std::nullopt, "", i});
        return rows;
    }

    testsupport::TempDir dir_;
    // Declared after dir_ and therefore destroyed before it.
    testsupport::WorldFixtureGuard world_;
};

TEST_F(PlayerTotalsTest, AFirstLaunchStartsAtLevelOneWithNoStarsAndStoresToday) {
    GameManager& gm = Make();
    EXPECT_EQ(gm.iLevel, 1);
    EXPECT_EQ(gm.iCurExperience, 0);
    EXPECT_EQ(gm.iTotleExperience, 100);
    EXPECT_EQ(gm.iCurStar, 0);
    EXPECT_EQ(gm.iTotalStar, 3);
    EXPECT_EQ(gm.todayPlayCount, 0);
    EXPECT_FALSE(gm.isTest);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TodayPlayTime), "2026-12-29");
    EXPECT_EQ(gm.levelUpDatas.size(), 101u);
}

// The cases fit one index rule: level - 1 up to level 100, level - 2 from 101 on. So 100 and 101
// both give row 99, and 102 gives row 100. An index outside the table falls back to the last row
// and logs an error, at the low end too: level 0 gives 1100. An empty table gives 0 and an error.
TEST_F(PlayerTotalsTest, ExperienceThresholdsByLevel) {
    GameManager& gm = Make();
    struct Case {
        const char* name;
        int rows;
        bool test;
        int level;
        int threshold;
        bool error;
    };
    const Case cases[] = {
        {"level 1", 101, false, 1, 1000, false},
        {"level 100: row 99", 101, false, 100, 1099, false},
        {"level 101 shares row 99", 101, false, 101, 1099, false},
        {"level 102: row 100", 101, false, 102, 1100, false},
        {"level 103 has no row: the last one", 101, false, 103, 1100, true},
        {"level 0 has no row", 101, false, 0, 1100, true},
        {"test column", 101, true, 50, 49, false},
        {"test column past the end", 101, true, 200, 100, true},
        {"no table", 0, false, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm.levelUpDatas = NumberedRows(c.rows);
        gm.isTest = c.test;
        // A new capture for each case keeps the error of one from counting in the next.
        testsupport::LogCapture log;
        EXPECT_EQ(gm.ExperienceThreshold(c.level), c.threshold);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.error ? 1u : 0u);
    }
}

// The stored level is kept and not cut down to the table; just the threshold falls back. Level 150
// is past the 101 rows, so the last one applies, 100 + 25 * 99 = 2575, with one error logged.
TEST_F(PlayerTotalsTest, AStoredLevelPastTheTableStartsWithTheLastThreshold) {
    QVPlayerPrefs::SetInt(PrefsKey::Level, 150);
    QVPlayerPrefs::SetInt(PrefsKey::Experience, 40);
    testsupport::LogCapture log;
    GameManager& gm = Make();
    EXPECT_EQ(gm.iLevel, 150);
    EXPECT_EQ(gm.iCurExperience, 40);
    EXPECT_EQ(gm.iTotleExperience, 2575);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

// The level and its event go up in every case, but the threshold is refreshed just while the new
// level is below 100, with 101 rows. From 98 the new level 99 reads row 98, 1098; from 99 the new
// level 100 leaves the old threshold in place.
TEST_F(PlayerTotalsTest, LevellingUpStoresTellsAndStopsTwoRowsBeforeTheEnd) {
    GameManager& gm = Make();
    gm.levelUpDatas = NumberedRows(101);
    struct Case {
        int from;
        int threshold;  // afterwards
    };
    for (const Case c : {Case{5, 1005}, Case{98, 1098}, Case{99, 777}, Case{100, 777}}) {
        SCOPED_TRACE(c.from);
        gm.iLevel = c.from;
        // 33 and 777 are markers: 33 must turn into 0, and 777 shows that the threshold was not
        // touched.
        gm.iCurExperience = 33;
        gm.iTotleExperience = 777;
        Tervalo::MyGameAnalytics::ClearSent();
        gm.LeveUp();
        EXPECT_EQ(gm.iLevel, c.from + 1);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Level, 0), c.from + 1);
        EXPECT_EQ(gm.iCurExperience, 0);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Experience, -1), 0);
        EXPECT_EQ(gm.iTotleExperience, c.threshold);
        EXPECT_EQ(Tervalo::MyGameAnalytics::Sent(),
                  std::vector<std::string>{"LeveUp_" + std::to_string(c.from + 1)});
    }
}

// The next room is the first opening level strictly above the current one, so level 5 gives 10 and
// not 5. With no room left the answer is -1 up to level 99 and -2 from level 100 on.
TEST_F(PlayerTotalsTest, TheNextRoomAndTheLevelRows) {
    GameManager& gm = Make();
    gm.roomopenlevel = {5, 10, 20, 35, 50, 70};
    struct Case {
        int level, next;
    };
    for (const Case c :
         {Case{1, 5}, Case{5, 10}, Case{69, 70}, Case{70, -1}, Case{99, -1}, Case{100, -2}, Case{150, -2}}) {
        gm.iLevel = c.level;
        EXPECT_EQ(gm.GetNextRoomLevel(), c.next) << c.level;
    }
    gm.roomopenlevel.clear();
    gm.iLevel = 100;
    // The answer for level 100 does not depend on the list: it is -2 with no rooms at all.
    EXPECT_EQ(gm.GetNextRoomLevel(), -2);
    testsupport::LogCapture log;
    // The argument is a row index from 0 and not a level: with 101 rows, 100 is the last valid one
    // and 101 already gives nothing. Index 4 is the row of level 5.
    ASSERT_TRUE(gm.GetCurLevelUpDate(4));
    EXPECT_EQ(gm.GetCurLevelUpDate(4)->lockRoom, "room2");
    EXPECT_FALSE(gm.GetCurLevelUpDate(101));
    EXPECT_FALSE(gm.GetCurLevelUpDate(-1));
    EXPECT_TRUE(log.Contains("不存在等级表行"));
}

// Writes a day and a count of 4, starts a controller, and checks both what it took over and what
// it left in the store.
TEST_F(PlayerTotalsTest, TodaysWinsComeBackOnlyOnTheSameDay) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int count;
        int storedCountAfter;
        std::string storedDayAfter;
    };
    // Three outcomes besides today. A day with another day number, or one with a part that cannot
    // be read, sets the stored count to 0. The same day number in another month or year, or a
    // wrong number of parts, gives 0 in memory but leaves the stored 4. A missing day is written
    // as today, while a day already stored is not rewritten in any row.
    const Case cases[] = {
        {"never stored", std::nullopt, 0, 4, "2026-12-29"},
        {"today", "2026-12-29", 4, 4, "2026-12-29"},
        {"yesterday", "2026-12-28", 0, 0, "2026-12-28"},
        {"same day of another month", "2026-11-29", 0, 4, "2026-11-29"},
        {"same day of another year", "2025-12-29", 0, 4, "2025-12-29"},
        {"two parts", "2026-12", 0, 4, "2026-12"},
        {"four parts", "2026-12-29-1", 0, 4, "2026-12-29-1"},
        {"a part that is no number", "2026-xx-29", 0, 0, "2026-xx-29"},
        {"an empty part", "2026--29", 0, 0, "2026--29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVPlayerPrefs::SetInt(PrefsKey::TodayPlayCount, 4);
        if (c.stored) {
            QVPlayerPrefs::SetString(PrefsKey::TodayPlayTime, *c.stored);
        } else {
            // Needed because the store is shared by all cases of the loop; a missing day has to be
            // made by deleting the key.
            QVPlayerPrefs::DeleteKey(PrefsKey::TodayPlayTime);
        }
        GameManager& gm = Make();
        EXPECT_EQ(gm.todayPlayCount, c.count);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TodayPlayCount, -1), c.storedCountAfter);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TodayPlayTime), c.storedDayAfter);
        // Removes this controller so that the next case starts one that loads the store again.
        platform::World::Reset();
    }
}

// Clearing works from a set of exact key texts and not by emptying the store. The spelling scroe_
// is part of the stored keys, so a corrected spelling would no longer find them.
TEST_F(PlayerTotalsTest, ClearingAllDataDeletesByTheStoredKeyTexts) {
    GameManager& gm = Make();
    for (const char* key :
         {"All_Data", "scroe_1", "scroe_3", "CurrentObjsScene", "Coin", "Setting_Orientation"})
        QVPlayerPrefs::SetInt(key, 1);
    QVPlayerPrefs::SetInt("Scroe_seven_1", 1);  // a field name that is no stored key
    QVPlayerPrefs::SetInt("SomethingElse", 1);
    gm.ClearAllData();
    for (const char* key :
         {"All_Data", "scroe_1", "scroe_3", "CurrentObjsScene", "Coin", "Setting_Orientation"})
        EXPECT_FALSE(QVPlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(QVPlayerPrefs::HasKey("Scroe_seven_1"));
    EXPECT_TRUE(QVPlayerPrefs::HasKey("SomethingElse"));
}

TEST(LevelTableTest, TheShippedTableFollowsItsRuleAndOpensTheScenesRooms) {
    platform::HostLog::SetStderr(false);
    // A whole scene is needed here, not the bare controller, because roomopenlevel is compared
    // with the table.
    testsupport::GameSceneDriver game;
    const GameManager& gm = *GameManager::Instance;
    ASSERT_EQ(gm.levelUpDatas.size(), 101u);
    std::vector<int> roomLevels;
    std::vector<std::string> rooms;
    for (size_t i = 0; i < gm.levelUpDatas.size(); ++i) {
        const LevelUpData& row = gm.levelUpDatas[i];
        const int level = static_cast<int>(i) + 1;
        SCOPED_TRACE(level);
        EXPECT_EQ(row.ilevel, level);
        // Grows by 25 a level and stops at level 100: level 1 needs 100, level 5 needs 200, levels
        // 100 and 101 both need 2575.
        EXPECT_EQ(row.iUpExperience, 100 + 25 * (std::min(level, 100) - 1));
        // Integer division drops the remainder: level 2 needs 125, or 12 in the test mode.
        EXPECT_EQ(row.iTestUpExperience, row.iUpExperience / 10);
        EXPECT_FALSE(row.lisGetObjs);
        if (!row.lockRoom.empty()) {
            roomLevels.push_back(level);
            rooms.push_back(row.lockRoom);
        }
    }
    // The table and the scene's list hold the same opening levels in the same order, so a change
    // to one needs the same change in the other.
    EXPECT_EQ(roomLevels, gm.roomopenlevel);
    // The names the room list's tiles carry, each once.
    EXPECT_EQ(rooms, (std::vector<std::string>{"room2", "room3", "room4", "room5"}));
}

// The least that can be shown and closed: a view with nothing of its own.
class PlainView : public QVSdk::UIView {};

// Presses the key in three states, one after the other: a screen on the stack, just the start box,
// and nothing. Each press must do one thing, so the background count stays 0 until the last.
TEST(BackKeyTest, EscapeClosesTheTopScreenElseTheStartBoxElseLeaves) {
    platform::HostLog::SetStderr(false);
    testsupport::GameSceneDriver game;
    int backgrounded = 0;
    // Replaces the real move to the background with a counter. The lambda refers to a local
    // variable, so it must be taken out again before the test returns.
    QVSdk::QVTools::SetMoveToBack([&] { ++backgrounded; });
    for (const char* name : {"Prefabs/EscapeProbe", "Prefabs/UIStartGameBox"}) {
        // The name is captured by value; it points to a string literal and stays valid after the
        // loop. Show() is later given the part after Prefabs/.
        QVSdk::ScreenTemplates::Register(name, [name](platform::SceneObject* parent) {
            auto* object = platform::World::Instance().CreateObject(name, parent);
            object->AddComponent<PlainView>();
            return object;
        });
    }
    auto& ui = *QVSdk::UIManager::Instance();
    QVSdk::UIView* probe = ui.Show("EscapeProbe");
    ASSERT_NE(probe, nullptr);
    auto escape = [] {
        Tervalo::DesktopShortcuts::Press(Tervalo::DesktopShortcuts::Command::Back);
        testsupport::StepFrames(1);
    };
    escape();
    EXPECT_FALSE(probe->isActived);
    EXPECT_EQ(backgrounded, 0);
    // The start box closes when nothing stacked is up.
    QVSdk::UIView* box = ui.Show("UIStartGameBox");
    ASSERT_NE(box, nullptr);
    // Show() puts the box on the stack, where the key would close it as the top screen. Taking it
    // off leaves it visible and makes the key take the start-box path.
    QVSdk::UIManager::RemoveFromStack(box);
    escape();
    EXPECT_FALSE(box->isActived);
    EXPECT_EQ(backgrounded, 0);
    // Nothing up: the app goes to the background.
    escape();
    EXPECT_EQ(backgrounded, 1);
    // The hook, the templates and the views are shared by the process, so they are removed for the
    // tests that follow.
    QVSdk::QVTools::SetMoveToBack(nullptr);
    QVSdk::ScreenTemplates::Unregister("Prefabs/EscapeProbe");
    QVSdk::ScreenTemplates::Unregister("Prefabs/UIStartGameBox");
    QVSdk::UIManager::RemoveAll();
}

}  // namespace
