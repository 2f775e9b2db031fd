#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World::Reset();
        QVPlayerPrefs::SetInt(PrefsKey::Coin, c.start);
        GameManager* gm = MakeManager();
        EXPECT_EQ(gm->iCoin, c.start) << "read when the controller wakes";
        int raised = 0;
        const auto id = GameManager::_changeUpdateCoin.AddListener([&] { ++raised; });
        gm->AddCoin(c.num);
        GameManager::_changeUpdateCoin.RemoveListener(id);
        EXPECT_EQ(gm->iCoin, c.balance);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), c.balance);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(Coins, APaymentGoesToTheSceneControllersBalanceAndElseIntoTheStoredOne) {
    QVPlayerPrefs::SetInt(PrefsKey::Coin, 10);
    PlayerAccount::Current().AddCoin(5);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 15) << "no scene loaded";
    GameManager* gm = MakeManager();
    PlayerAccount::Current().AddCoin(-20);
    EXPECT_EQ(gm->iCoin, 0);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 0);
}

}  // namespace
