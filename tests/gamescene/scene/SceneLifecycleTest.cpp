// The scene controller around the table: the table view opened and closed, and the play-time events of a
// long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "profile/DogGameDataManager.h"
#include "services/AdManager.h"
#include "services/AppsFlyerManager.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "support/GameSceneDriver.h"
#include "support/SimAdChannel.h"
#include "support/TempDir.h"

using Tervalo::GameManager;
using Tervalo::MyGameAnalytics;
using testsupport::GameSceneDriver;

namespace {

// Adds nothing to the base view; it gives the registered screens a component that the UI manager
// can show, hide and look up by name.
class PlainView : public QVSdk::UIView {};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        // Plain screens under the names of those not built yet, so their shows can be seen.
        for (const char* name : {"UIMenu", "UITop", "UIHomePage"}) {
            const std::string path = std::string("Prefabs/") + name;
            // The name is captured by value because the builder is called long after the loop has
            // moved on. The pointer stays valid since it refers to a string literal.
            QVSdk::ScreenTemplates::Register(path, [name](platform::SceneObject* parent) {
                auto* object = platform::World::Instance().CreateObject(name, parent);
                object->AddComponent<PlainView>();
                return object;
            });
        }
        // Created only after the templates are registered, as the table view shows UIMenu and
        // UITop while the driver starts. The optional delays construction to this point and lets
        // TearDown choose the moment of destruction.
        game_.emplace();
    }
    // Views are removed while the driver still exists; leaving the driver to the fixture's
    // destructor would work only as long as nothing here depended on that order.
    void TearDown() override {
        for (const char* name : {"UIMenu", "UITop", "UIHomePage"})
            QVSdk::ScreenTemplates::Unregister(std::string("Prefabs/") + name);
        QVSdk::UIManager::RemoveAll();
        game_.reset();
    }
    // A name the UI manager has no view for counts as not shown, so the checks work both before a
    // first show and after a close.
    static bool Shown(const char* name) {
        const QVSdk::UIView* view = QVSdk::UIManager::GetUIView(name);
        return view && view->isActived;
    }
    std::optional<GameSceneDriver> game_;
};

TEST_F(TableViewTest, ClosingTheTableViewShowsTheHomePageWithItsRequest) {
    auto& gm = *GameManager::Instance;
    ASSERT_TRUE(gm.isGameCard);
    ASSERT_TRUE(Shown("UIMenu") && Shown("UITop"));
    testsupport::StartSimBannerAds();
    // The banner has to be visible before the close, otherwise the later check that it is gone
    // would prove nothing.
    testsupport::StepFrames(5);
    ASSERT_TRUE(testsupport::BannerOnShow()) << "the table view asked for the first banner";
    gm.CloseGameUI();
    EXPECT_FALSE(gm.isGameCard);
    EXPECT_FALSE(gm.RawImageGO->activeSelf());
    EXPECT_FALSE(Shown("UIMenu"));
    EXPECT_FALSE(Shown("UITop"));
    ASSERT_TRUE(Shown("UIHomePage"));
    // The pointer form of any_cast gives null for another type instead of throwing, so a close
    // that passes different data fails at the assertion below.
    const auto* request = std::any_cast<Tervalo::UIHomePage::UIHomePageData>(
        &QVSdk::UIManager::GetUIView("UIHomePage")->GetData());
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->IsShowUIEveryTaskUnLock);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Player_FirstStart, 0), 1);
    EXPECT_FALSE(testsupport::BannerOnShow());

    // Reopening must undo the close: home page hidden, table picture and both bars back.
    gm.OpenGameUI(true);
    EXPECT_TRUE(gm.isGameCard);
    EXPECT_TRUE(gm.RawImageGO->activeSelf());
    EXPECT_FALSE(Shown("UIHomePage"));
    EXPECT_TRUE(Shown("UIMenu") && Shown("UITop"));
}

TEST_F(TableViewTest, OpeningTheTableViewResetsThePropStatesExceptForADailyDeal) {
    auto& props = Tervalo::DogGameDataManager::Instance().gamePropertyData;
    for (auto type : {Tervalo::GameType::Normal, Tervalo::GameType::Daily}) {
        SCOPED_TRACE(Tervalo::GameTypeName(type));
        // OpenGameUI is given only a flag, so the deal type has to be set on the shared table
        // logic beforehand.
        Tervalo::ShareData::gameLogic->gType = type;
        // None of the starting values is 2, so a reset shows in all three states. The mix of 0 and
        // 1 also shows that a daily deal keeps the values it had rather than setting a common one.
        props.MagicPropertyState = 0;
        props.HintPropertyState = 1;
        props.UndoPropertyState = 0;
        GameManager::Instance->OpenGameUI(true);
        const bool daily = type == Tervalo::GameType::Daily;
        EXPECT_EQ(props.MagicPropertyState, daily ? 0 : 2);
        EXPECT_EQ(props.HintPropertyState, daily ? 1 : 2);
        EXPECT_EQ(props.UndoPropertyState, daily ? 0 : 2);
    }
}

// A bare controller on the fixed clock, stepped a quarter second a frame (the longest frame the clock
// takes) through a long run.
TEST(PlayTimeEventsTest, TwentyAndThirtyMinutesAreReportedOnceAndThePlayMinutesOnTheirMarks) {
    platform::HostLog::SetStderr(false);
    testsupport::WorldFixtureGuard world;
    testsupport::TempDir dir;
    platform::PrefStore::Instance().Open(dir.path() / "prefs.json");
    platform::LocalClock::Set(std::chrono::local_days(std::chrono::year(2026) / 12 / 29) +
                              std::chrono::hours(9));
    auto& events = Tervalo::LogEventManager::Instance();
    // The log manager is a singleton and may carry minutes and flags from an earlier test. The
    // date is taken after the clock is fixed, so the run counts as the same day.
    events.gameTime = 0;
    events.logTimer = 60;
    events.gameTimeTargetFlags.fill(false);
    events.lastGameTimeLogDate = Tervalo::GameDates::Now();
    MyGameAnalytics::ResetForTests();
    platform::World::Instance().CreateObject("GameManager")->AddComponent<GameManager>();
    // Counts deliveries on the attribution channel alone, while the next helper counts names in
    // the general list. The 20-minute event is checked through the first, the 30-minute one
    // through the second.
    const auto attribution = [](const char* name) {
        const auto& d = MyGameAnalytics::Delivered();
        return std::count_if(d.begin(), d.end(), [&](const auto& e) {
            return e.channel == MyGameAnalytics::kAttribution && e.name == name;
        });
    };
    const auto sent = [](const std::string& name) {
        const auto& s = MyGameAnalytics::Sent();
        return std::count(s.begin(), s.end(), name);
    };
    // A quarter is exact in binary, so thousands of added steps gather no rounding error and the
    // checks at exactly 1200 and 1800 seconds hold.
    constexpr double kQuarter = 0.25;
    // The target is a time since startup, not a duration: going from 1200 to 1201 takes four
    // frames.
    const auto runTo = [&](double seconds) {
        testsupport::StepFrames(
            static_cast<int>((seconds - platform::Time::realtimeSinceStartup()) / kQuarter), kQuarter);
    };

    // Both marks must be exceeded, not just reached: nothing is reported at 1200 or 1800 seconds,
    // and the event comes by one second later.
    runTo(1200);
    EXPECT_EQ(attribution("Player_PlayGame_20minute"), 0) << "1200 whole seconds do not exceed 1200";
    runTo(1201);
    EXPECT_EQ(attribution("Player_PlayGame_20minute"), 1);
    EXPECT_EQ(sent("GameTime_20"), 1) << "the play minutes of the day";
    runTo(1800);
    EXPECT_EQ(sent("Player_PlayGame_30minute"), 0);
    runTo(1801);
    EXPECT_EQ(sent("Player_PlayGame_30minute"), 1);
    // Fifty minutes in total, well past the last mark checked below, so a count of 1 also rules
    // out repeats.
    runTo(3000);
    EXPECT_EQ(attribution("Player_PlayGame_20minute"), 1) << "once per launch";
    EXPECT_EQ(sent("Player_PlayGame_30minute"), 1);
    for (int minutes : {5, 10, 15, 20, 25, 30, 35, 40})
        EXPECT_EQ(sent("GameTime_" + std::to_string(minutes)), 1);
    // These are shared by the whole process, so the next test would otherwise start with the fixed
    // clock and this store.
    Tervalo::AppsFlyerManager::Instance().ResetForTests();
    platform::LocalClock::UseSystem();
    platform::PrefStore::Instance().Reset();
}

}  // namespace
