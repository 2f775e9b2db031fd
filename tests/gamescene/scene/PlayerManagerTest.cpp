/*
 * Deals and wins are fed to the player profile, and its counters, guide flag, stored values and
 * analytics events are compared with fixed lists. Deals go through the scene controller's
 * handlers, which pass them on to PlayerManager; wins are reported to the profile directly. Events
 * are checked by name and order, both as sent and as delivered to a channel, because delivery can
 * wait for the end of the services' start-up. The profile, the store and the services are shared
 * by the whole process, so the fixture resets them around each test. Reopening the store from its
 * file shows what was really written.
 */
#include <gtest/gtest.h>

#include "cardtable/DailyDealRequest.h"
#include "foundation/GameDate.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/scene/GameManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "profile/PlayerManager.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using Names = std::vector<std::string>;

namespace {

// A profile on a fresh store, the scene controller's new-deal handlers without a table, and services whose
// start-up has ended with analytics up unless a test says otherwise.
class PlayerManagerTest : public ::testing::Test {
protected:
    // The order matters: the store is open before anything can read a profile from it, and the
    // start-up ends last because Fresh() resets GameAdHelper.
    void SetUp() override {
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        Fresh();
        GameAdHelper::FinishStartup(true);
    }
    void TearDown() override {
        Fresh();
        platform::PrefStore::Instance().Reset();
    }
    // Clears the world and the services but not the store, so stored values survive. Any
    // GameManager pointer from before is stale afterwards.
    static void Fresh() {
        platform::World::Reset();
        GameAdHelper::ResetForTests();
        MyGameAnalytics::ResetForTests();
        AppsFlyerManager::Instance().ResetForTests();
        LogEventManager::Instance().ResetForTests();
    }
    // A new run on the same store.
    void Restart(bool startupEnded) {
        // Reads the file again, so a value that was set but not flushed is lost, as it would be
        // when the app is killed.
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        Fresh();
        // The old controller went with its world; Scene() makes a new one when next called.
        manager_ = nullptr;
        if (startupEnded) GameAdHelper::FinishStartup(true);
    }
    // Created on first use, so tests that speak to PlayerManager alone run without a scene
    // controller.
    GameManager& Scene() {
        if (!manager_)
            manager_ = platform::World::Instance().CreateObject("GameManager")->AddComponent<GameManager>();
        return *manager_;
    }
    static Names Sent() { return MyGameAnalytics::Sent(); }
    // Keeps the order of delivery and any repeats, which the attribution lists rely on.
    static Names Delivered(const char* channel) {
        Names names;
        for (const auto& d : MyGameAnalytics::Delivered())
            if (d.channel == channel) names.push_back(d.name);
        return names;
    }
    testsupport::TempDir dir;
    // Not owned: the object belongs to the world.
    GameManager* manager_ = nullptr;
};

TEST_F(PlayerManagerTest, AFreshInstallStartsWithTheGuideAndStoresZeroStatistics) {
    auto& player = PlayerManager::Instance();
    EXPECT_EQ(player.PlayTime, 0);
    EXPECT_EQ(player.ClassicPlayTime, 0);
    EXPECT_EQ(player.Daily1PlayTime, 0);
    EXPECT_EQ(player.Daily3PlayTime, 0);
    EXPECT_FALSE(player.FirstWin);
    EXPECT_FALSE(player.FirstStart);
    EXPECT_TRUE(player.PlayGuide);
    EXPECT_TRUE(player.IsPlayGuide());
    // Reopening drops unflushed values, so the text read next must come from the file.
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_Statistics), player.statistics.ToText())
        << "written and flushed at creation";
}

// Runs a classic deal, a daily deal and a winnable deal in a row. The number ending an event name
// is the counter after it was raised, so the third deal, the second classic one, sends
// Total_start_3 and Classic_start_2.
TEST_F(PlayerManagerTest, DealsAreCountedInTheProfilesOrderWithTheirEvents) {
    auto& player = PlayerManager::Instance();
    Scene().HandleEventNewGame();
    EXPECT_EQ(Sent(), (Names{"Total_start_1", "Total_newgame", "Classic_start", "Classic_start_1",
                             "First_Game_Start"}));
    EXPECT_EQ(Delivered(MyGameAnalytics::kAttribution),
              (Names{"Total_start_1", "Total_newgame", "Classic_start", "Classic_start_1", "First_Game_Start",
                     "First_Game_Start"}))
        << "the first start also goes to attribution by itself";
    EXPECT_EQ(player.PlayTime, 1);
    EXPECT_EQ(player.ClassicPlayTime, 1);
    EXPECT_TRUE(player.FirstStart);
    EXPECT_TRUE(player.IsPlayGuide()) << "the guide holds through the first deal";

    MyGameAnalytics::ClearSent();
    // The second field is the draw mode: 1 raises Daily1PlayTime and names the daily1 events, and
    // the classic count stays at 1.
    Scene().HandleEventDailyGame(EventManager::Message(
        "UI_Menu_DailyGame", std::any(Tervalo::DailyDealRequest{Tervalo::GameDates::Now(), 1})));
    EXPECT_EQ(Sent(), (Names{"Total_start_2", "Total_newgame", "Challenge_daily1_start",
                             "Challenge_daily1_start_1"}));
    EXPECT_EQ(player.PlayTime, 2);
    EXPECT_EQ(player.ClassicPlayTime, 1);
    EXPECT_EQ(player.Daily1PlayTime, 1);
    EXPECT_FALSE(player.IsPlayGuide()) << "two deals of any kind end it";

    MyGameAnalytics::ClearSent();
    // A winnable deal counts as a classic one.
    Scene().HandleEventNewWinableGame();
    EXPECT_EQ(Sent(), (Names{"Total_start_3", "Total_newgame", "Classic_start", "Classic_start_2"}))
        << "no second first start";

    Restart(true);
    auto& again = PlayerManager::Instance();
    EXPECT_EQ(again.PlayTime, 3) << "every counter is flushed at once";
    EXPECT_EQ(again.ClassicPlayTime, 2);
    EXPECT_EQ(again.Daily1PlayTime, 1);
    EXPECT_TRUE(again.FirstStart);
}

// A daily deal as the very first one does not use up the first start: FirstStart stays false, so a
// later classic deal can still report it.
TEST_F(PlayerManagerTest, ADailyDealCountsItsDrawModeWithoutAFirstStart) {
    Scene().HandleEventDailyGame(EventManager::Message(
        "UI_Menu_DailyGame", std::any(Tervalo::DailyDealRequest{Tervalo::GameDates::Now(), 3})));
    auto& player = PlayerManager::Instance();
    EXPECT_EQ(Sent(), (Names{"Total_start_1", "Total_newgame", "Challenge_daily3_start",
                             "Challenge_daily3_start_1"}));
    EXPECT_EQ(player.PlayTime, 1);
    EXPECT_EQ(player.Daily3PlayTime, 1);
    EXPECT_EQ(player.Daily1PlayTime, 0);
    EXPECT_EQ(player.ClassicPlayTime, 0);
    EXPECT_FALSE(player.FirstStart);
    // Nothing was left waiting for the end of the start-up.
    EXPECT_EQ(GameAdHelper::_firebaseInitComplete.Count(), 0u);
}

TEST_F(PlayerManagerTest, AFirstDealBeforeTheStartUpEndsSendsItsEventsWhenItEnds) {
    // Undoes the finished start-up from SetUp, so the deal comes while the services are still
    // starting.
    Restart(false);
    Scene().HandleEventNewGame();
    EXPECT_TRUE(Delivered(MyGameAnalytics::kAnalytics).empty());
    EXPECT_EQ(Delivered(MyGameAnalytics::kAttribution), Names{}) << "name-only events wait";
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_FirstStart), 1) << "stored at once";
    GameAdHelper::FinishStartup(true);
    // The waiting events do not keep their usual order: First_Game_Start comes right after
    // First_open and ahead of the deal's own events, whereas after a finished start-up it comes
    // last. Attribution still gets it twice.
    EXPECT_EQ(Delivered(MyGameAnalytics::kAnalytics),
              (Names{"First_open", "First_Game_Start", "Total_start_1", "Total_newgame", "Classic_start",
                     "Classic_start_1"}));
    EXPECT_EQ(Delivered(MyGameAnalytics::kAttribution),
              (Names{"First_open", "First_Game_Start", "First_Game_Start", "Total_start_1", "Total_newgame",
                     "Classic_start", "Classic_start_1"}));
}

TEST_F(PlayerManagerTest, TheFirstWinIsReportedOnceAndEveryWinEndsTheGuide) {
    auto& player = PlayerManager::Instance();
    // The two calls together stand for one win. The first ends the guide, here without any deal;
    // the second sends the events, and on the second win just Total_animation is left.
    player.UpdatePlayGuide();
    player.CheckFirstWin();
    EXPECT_EQ(Sent(), (Names{"First_Game_Complete", "First_Game_animation", "Total_animation"}));
    EXPECT_EQ(Delivered(MyGameAnalytics::kAttribution), (Names{"First_Game_Complete", "First_Game_animation",
                                                               "First_Game_Complete", "Total_animation"}));
    EXPECT_FALSE(player.IsPlayGuide());
    MyGameAnalytics::ClearSent();
    player.UpdatePlayGuide();
    player.CheckFirstWin();
    EXPECT_EQ(Sent(), Names{"Total_animation"});

    Restart(true);
    EXPECT_TRUE(PlayerManager::Instance().FirstWin);
    EXPECT_FALSE(PlayerManager::Instance().PlayGuide) << "stored as 0 at once";
}

TEST_F(PlayerManagerTest, AStoredFirstWinOtherThanOneReadsAsNoWin) {
    // Must be stored before the first Instance() call, which loads the profile. The value 2 reads
    // as no win, so the first-win events go out and 1 replaces it.
    QVPlayerPrefs::SetInt(PrefsKey::Player_FirstWin, 2);
    auto& player = PlayerManager::Instance();
    EXPECT_FALSE(player.FirstWin);
    player.CheckFirstWin();
    EXPECT_EQ(Sent(), (Names{"First_Game_Complete", "First_Game_animation", "Total_animation"}));
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_FirstWin), 1);
}

TEST_F(PlayerManagerTest, ThePauseSaveWritesTheStatistics) {
    auto& player = PlayerManager::Instance();
    player.statistics.Update(1, false, 0, 0, 0, false);
    // The creation of the profile has already stored statistics with no game played, so the stored
    // text can match the new one just if this call writes it.
    Scene().Save(true);
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_Statistics), player.statistics.ToText());
    // Shows that Update changed the text; otherwise the comparison above would prove nothing about
    // the save.
    EXPECT_NE(player.statistics.ToText().find("\"gamePlayed\":1"), std::string::npos);
}

}  // namespace
