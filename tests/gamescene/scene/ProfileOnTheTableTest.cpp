/*
 * Deals and plays cards on a driven table, then compares the player profile in memory with what
 * reached the preference store and the analytics list. The store is opened in a temporary
 * directory before the table exists, and the ad and analytics helpers are reset first because
 * their state is static and outlives a test. One test looks at when statistics are written, the
 * other plays a fixed deal to its win.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"
#include "support/KnownDeal.h"
#include "support/TempDir.h"

using namespace Tervalo;
using testsupport::CardTableDriver;

namespace {

class ProfileOnTheTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        GameAdHelper::ResetForTests();
        MyGameAnalytics::ResetForTests();
        GameAdHelper::FinishStartup(true);
    }
    // Runs before the fixture's members are destroyed, so the store lets go of its file while the
    // directory still exists.
    void TearDown() override {
        GameAdHelper::ResetForTests();
        platform::PrefStore::Instance().Reset();
    }
    testsupport::TempDir dir;
};

// The deal routine writes the statistics once a classic deal is laid out, so a loss counted when the last
// deal was given up is kept; other deals leave that to the next save.
TEST_F(ProfileOnTheTableTest, ALaidOutClassicDealWritesTheStatistics) {
    for (GameType type : {GameType::Normal, GameType::Daily, GameType::Winnable}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Without this the text written in the Normal pass would still be there when the Daily
        // pass takes its starting value.
        platform::PrefStore::Instance().DeleteAll();
        CardTableDriver table;
        auto& player = PlayerManager::Instance();
        // Read before the loss is counted: Daily and Winnable must leave exactly this text, Normal
        // must replace it.
        const std::string before = QVSdk::QVPlayerPrefs::GetString(PrefsKey::Player_Statistics);
        player.statistics.Update(1, false, 0, 0, 0, false);
        CardTableDriver::Logic().NewDeal(testsupport::known::kOrder, 1, type);
        table.Settle();
        const std::string stored = QVSdk::QVPlayerPrefs::GetString(PrefsKey::Player_Statistics);
        EXPECT_EQ(stored, type == GameType::Normal ? player.statistics.ToText() : before);
    }
}

TEST_F(ProfileOnTheTableTest, AWonDealEndsTheGuideAndReportsTheFirstWin) {
    CardTableDriver table;
    table.Deal(testsupport::known::kOrder, 1);
    auto& player = PlayerManager::Instance();
    ASSERT_TRUE(player.PlayGuide);
    MyGameAnalytics::ClearSent();
    for (const auto& a : testsupport::known::kWinningPlay) {
        // A negative card marks a step on the stock; otherwise the entry gives a card and its
        // target pile.
        if (a.card < 0)
            table.TouchStock();
        else
            table.Move(CardTableDriver::CardAt(a.card), CardTableDriver::Pile(a.pile));
        table.Settle();
    }
    ASSERT_TRUE(CardTableDriver::Logic().isWin);
    EXPECT_TRUE(player.FirstWin);
    EXPECT_FALSE(player.PlayGuide);
    // The default of 1 makes a key that was never written fail here.
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Player_Guide, 1), 0);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Player_FirstWin), 1);
    std::vector<std::string> firstWin;
    for (const auto& e : MyGameAnalytics::Sent())
        if (e.starts_with("First_Game") || e == "Total_animation") firstWin.push_back(e);
    // The win handling's closing event of the install's first win follows them.
    EXPECT_EQ(firstWin, (std::vector<std::string>{"First_Game_Complete", "First_Game_animation",
                                                  "Total_animation", "First_Game_last_card"}));
}

}  // namespace
