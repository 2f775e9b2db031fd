/*
 * Checks how the coin balance is kept in two places, the scene controller's iCoin and the stored
 * preference. A change made through the controller must reach the store and raise the change
 * event. The player account pays into the controller when one exists and straight into the store
 * otherwise. A grant can also be stored first and shown later, and the last test follows that path
 * through a spend and a simulated crash. The stored value has to be set before a controller is
 * created, since it is read on waking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/scene/GameManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "profile/PlayerAccount.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
// Each test gets its own preference file in a temporary folder. The event's listener list is
// static and outlives the world, so it is emptied after each test.
class Coins : public ::testing::Test {
protected:
    void SetUp() override { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    void TearDown() override {
        GameManager::_changeUpdateCoin.RemoveAllListeners();
        platform::PrefStore::Instance().Reset();
    }
    GameManager* MakeManager() {
        return platform::World::Instance().CreateObject("GameRoot")->AddComponent<GameManager>();
    }
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard world;
};

// Each case adds num to start. 30 - 50 stops at 0, and 2147483600 + 100 stops at 2147483647
// instead of overflowing. A stored -500 is taken as 0 on waking, so adding 200 gives 200 and not
// -300. The event is raised once even when nothing was added.
TEST_F(Coins, TheBalanceNeverGoesBelowZeroAndEveryChangeIsStoredAndRaised) {
    struct Case {
        const char* name;
        int start, num, balance;
    };
    const Case cases[] = {
        {"a gain", 30, 20, 50},
        {"a spend below zero stops at 0", 30, -50, 0},
        {"nothing added", 30, 0, 30},
        {"the top of the range", 2147483600, 100, 2147483647},
        {"a stored -500 shows as 0", -500, 0, 0},
        {"a stored -500 and a gain", -500, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World::Reset();
        QVPlayerPrefs::SetInt(PrefsKey::Coin, c.start);
        GameManager* gm = MakeManager();
        EXPECT_EQ(gm->iCoin, std::max(c.start, 0)) << "read when the controller wakes, never below 0";
        int raised = 0;
        const auto id = GameManager::_changeUpdateCoin.AddListener([&] { ++raised; });
        gm->AddCoin(c.num);
        GameManager::_changeUpdateCoin.RemoveListener(id);
        EXPECT_EQ(gm->iCoin, c.balance);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), c.balance);
        EXPECT_EQ(raised, 1);
    }
}

// The stored 10 plus 5 gives 15 with no controller. The one made next wakes with 15, and -20 stops
// both balances at 0.
TEST_F(Coins, APaymentGoesToTheSceneControllersBalanceAndElseIntoTheStoredOne) {
    QVPlayerPrefs::SetInt(PrefsKey::Coin, 10);
    PlayerAccount::Current().AddCoin(5);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 15) << "no scene loaded";
    GameManager* gm = MakeManager();
    PlayerAccount::Current().AddCoin(-20);
    EXPECT_EQ(gm->iCoin, 0);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 0);
}

// A grant whose coins are still flying on screen is on disk already: a crash (the store reopened from its
// file, nothing unflushed kept) before they land loses none, and their landing adds nothing twice.
TEST_F(Coins, AGrantStoredAheadSurvivesACrashBeforeItLands) {
    struct Case {
        const char* name;
        bool held;
        bool spendInFlight;
        bool crashInFlight;
        int shownInFlight, shownAfter, stored;
    };
    // Each held case starts at 100 with 200 granted, so 300 is stored while 100 is shown. Spending
    // 30 in flight shows 70, and the landing makes it 270 in both places.
    const Case cases[] = {
        {"crash while the coins fly", true, false, true, 100, 300, 300},
        {"the coins land", true, false, false, 100, 300, 300},
        {"a spend while they fly", true, true, false, 70, 270, 270},
        {"no scene holds the balance", false, false, true, 0, 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World::Reset();
        PlayerAccount::Current().ReleaseCoin();
        QVPlayerPrefs::SaveInt(PrefsKey::Coin, 100);
        GameManager* gm = c.held ? MakeManager() : nullptr;
        PlayerAccount::Current().StoreGrantAhead(200);
        if (c.spendInFlight) gm->AddCoin(-30);
        if (gm) {
            EXPECT_EQ(gm->iCoin, c.shownInFlight) << "shown when they land";
        }
        if (c.crashInFlight) {
            // Reopening the store drops what was only in memory, so the value read next is what
            // had reached the disk.
            platform::PrefStore::Instance().Open(dir / "prefs.json");
            EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), c.stored);
            // Nothing lands after a crash. The case without a controller also ends here, so gm is
            // not null below.
            continue;
        }
        PlayerAccount::Current().LandGrant(200);
        PlayerAccount::Current().LandGrant(200);  // a second landing pays nothing
        EXPECT_EQ(gm->iCoin, c.shownAfter);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), c.stored);
    }
}

}  // namespace
