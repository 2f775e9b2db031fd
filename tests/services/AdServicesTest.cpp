/*
 * Covers the game's side of the ad services: the start-up, the interstitial gate, rewarded videos,
 * banners, remote values, the simulation file and the rating prompt. Most tests write the
 * simulation file first, then run or finish the start-up and initialise the ads, and step frames
 * until the answers have come. Results are read from the helper's record, the log and the stored
 * preferences. Helper, managers and simulation settings are shared state, so each case in a loop
 * starts afresh, while values in the preference store are meant to last beyond that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/LocalizationManager.h"
#include "platform/device/StorePage.h"
#include "platform/prefs/PrefStore.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/GameFacts.h"
#include "services/RateManager.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"
#include "support/ServicesStartup.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;
using servicestest::Game;

namespace {

class AdServicesTest : public servicestest::ServicesTest {
protected:
    // Frames stepped until the start-up has ended (at most limit).
    int FramesUntilStartupEnds(int limit = 600) {
        // Frames are counted from 1 and the check follows the step, so a start-up that ends during
        // the first frame gives 1. -1 means it was still running after the limit.
        for (int frame = 1; frame <= limit; ++frame) {
            testsupport::StepFrames(1);
            if (GameAdHelper::StartupEnded()) return frame;
        }
        return -1;
    }
};

TEST_F(AdServicesTest, TheInterstitialGateOpensAboveTheThresholdAndCountsEveryDecision) {
    struct Case {
        const char* sim;  // services-sim.json, or none
        int playTime;
        bool shown;
    };
    // The number of deals has to be greater than the threshold: 2 is the default, so 3 opens the
    // gate, and with 5 it takes 6. The last two cases show that a negative threshold is not simply
    // compared, since 0 is more than -1 and yet the gate stays shut.
    const Case cases[] = {
        {nullptr, 0, false},
        {nullptr, 1, false},
        {nullptr, 2, false},
        {nullptr, 3, true},
        {R"({"adConfig":{"show_interstitial_after_play":5}})", 5, false},
        {R"({"adConfig":{"show_interstitial_after_play":5}})", 6, true},
        {R"({"adConfig":{"show_interstitial_after_play":-1}})", 0, false},
        {R"({"adConfig":{"show_interstitial_after_play":-1}})", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sim ? c.sim : "no configuration") + ", deals " +
                     std::to_string(c.playTime));
        Fresh();
        // A file left by an earlier case would go on setting the threshold. Removing it is not
        // enough, because the settings are held in memory until they are reloaded.
        std::filesystem::remove(dir / ServicesSim::kFileName);
        if (c.sim) {
            Sim(c.sim);
            // The threshold in the file reaches the manager only when the ads are initialised, so
            // this has to come before the gate is asked.
            testsupport::StartSimAds();
        } else {
            ServicesSim::Reload();
        }
        Game().playTime = c.playTime;
        GameAdHelper::ShowInterstitial(Game().playTime);
        // One decision raises exactly one of the two counters. They count what the gate decided,
        // not whether an ad was loaded.
        EXPECT_EQ(GameAdHelper::Record().interstitialsShown, c.shown ? 1 : 0);
        EXPECT_EQ(GameAdHelper::Record().interstitialsGated, c.shown ? 0 : 1);
    }
}

TEST_F(AdServicesTest, TheStartUpEndsOnceAndTellsItsListeners) {
    struct Case {
        const char* sim;
        int frames;
        bool analytics;
    };
    // A first start without a referrer polls for 3 s (the second start has the channel the first saved).
    // Then the dependency check answers on the next frame; with the service the start-up ends when the
    // fetch has been answered (after the start-up delay, on the next frame) and its activation too (one
    // frame more).
    const Case cases[] = {
        {"{}", 180 + 1 + 32, true},
        {R"({"startupDelay":1.0,"analytics":false})", 1, false},
    };
    // The order of the cases matters, because the second skips the poll only thanks to the channel
    // saved by the first. The first takes 213 frames: 180 for the poll, 1 for the check, 30 for
    // the default delay of half a second, and 1 each for the fetch and its activation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sim);
        Fresh();
        Sim(c.sim);
        int heard = 0;
        // Listeners must be added before Setup, since the event is raised only once and a later
        // listener would miss it.
        GameAdHelper::_firebaseInitComplete.Add([&] {
            ++heard;
            EXPECT_EQ(GameAdHelper::GetFirebaseInit(), c.analytics)
                << "the flag is set before the listeners run";
        });
        // No value means that no provider is installed. An empty string, further down, means that
        // there is one but it does not know the key, so the two must not be treated alike.
        EXPECT_FALSE(RemoteConfigManager::Instance().StringValue("winning_deal_rate").has_value());
        GameAdHelper::Setup(nullptr);
        GameAdHelper::Setup(nullptr);  // a second call starts nothing
        EXPECT_EQ(FramesUntilStartupEnds(), c.frames);
        // Two more seconds of frames give a second start-up, had the repeated Setup begun one, the
        // time to raise the event again.
        testsupport::StepFrames(120);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(GameAdHelper::GetFirebaseInit(), c.analytics);
        const auto rate = RemoteConfigManager::Instance().StringValue("winning_deal_rate");
        if (c.analytics) {
            EXPECT_EQ(rate, std::string()) << "the provider is installed; the key has no value";
        } else {
            EXPECT_FALSE(rate.has_value()) << "no provider without the analytics service";
        }
    }
}

TEST_F(AdServicesTest, ARewardComesAtTheEndOfTheVideosSecondOfRealTimeAndNotWhenClosedWithoutIt) {
    struct Case {
        const char* sim;
        int rewardFrame;  // frames after the request; 0: never
    };
    const Case cases[] = {
        {"{}", 60},
        {R"({"video":{"rewarded":false}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sim);
        Fresh();
        Sim(c.sim);
        int rewards = 0;
        EXPECT_FALSE(GameAdHelper::IsRewardVideoReady()) << "no ads before the start-up ends";
        // Asked for too early on purpose: the action must be dropped, not kept until a video is
        // ready. The count is checked again once the ads are up.
        GameAdHelper::ShowRewardVideo([&] { ++rewards; });
        GameAdHelper::Setup(nullptr);
        ASSERT_GT(FramesUntilStartupEnds(), 0);
        testsupport::ResetSimAdChannels();
        testsupport::StartSimAds();
        // Two seconds at 60 frames a second, enough for the simulated networks to load a video.
        testsupport::StepFrames(120);
        EXPECT_EQ(rewards, 0) << "a video asked for before it was ready never pays";
        ASSERT_TRUE(GameAdHelper::IsRewardVideoReady());
        {
            // The video's traces are ordinary lines: the log file's, not the terminal's.
            testsupport::LogCapture log;
            GameAdHelper::ShowRewardVideo([&] { ++rewards; });
            EXPECT_TRUE(log.Contains("====AdRewardVideoCallback==="));
            EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
        }
        int frame = 0;
        // Stops at the first reward, so the frame count is the time it took: 60 frames for a video
        // of one second. Without a reward the loop ends after 180 frames, three times the video's
        // length.
        while (rewards == 0 && frame < 180) {
            testsupport::StepFrames(1);
            ++frame;
        }
        EXPECT_EQ(rewards == 0 ? 0 : frame, c.rewardFrame);
        // Frames after the reward make sure that the end of the video does not pay a second time.
        testsupport::StepFrames(120);
        EXPECT_EQ(rewards, c.rewardFrame ? 1 : 0);
    }
}

TEST_F(AdServicesTest, NoVideoIsReadyWhenTheSimulationHasNone) {
    Sim(R"({"video":{"ready":false}})");
    // Finishes the start-up directly, so that a video refused here is refused for want of a video
    // and not because the start-up is still running.
    GameAdHelper::FinishStartup(true);
    testsupport::StartSimAds();
    testsupport::StepFrames(120);
    EXPECT_FALSE(GameAdHelper::IsRewardVideoReady());
    bool rewarded = false;
    GameAdHelper::ShowRewardVideo([&] { rewarded = true; });
    testsupport::StepFrames(120);
    EXPECT_FALSE(rewarded);
    // The record counts videos that were really shown, so a refused request leaves it at 0.
    EXPECT_EQ(GameAdHelper::Record().rewardVideosShown, 0);
}

TEST_F(AdServicesTest, TheRemoteDealValuesReadTheirTextsOnlyOnceAnalyticsIsUp) {
    struct Case {
        std::string remote;  // the "remote" member
        double rate;
        int times;
    };
    // The whole text must be a number of the right kind: "12.5" is no whole number, and " 0.25"
    // and "7x" have characters too many, so each gives its default. Numbers out of range are held
    // instead: 1.7 becomes 1 and -3 becomes 0 for the rate, while 999999 becomes 100000 for the
    // deals.
    const Case cases[] = {
        {R"({})", 0.5, 40},
        {R"({"winning_deal_rate":"0.25","random_play_times":"7"})", 0.25, 7},
        {R"({"winning_deal_rate":"abc","random_play_times":"12.5"})", 0.5, 40},
        {R"({"winning_deal_rate":"","random_play_times":""})", 0.5, 40},
        {R"({"winning_deal_rate":" 0.25","random_play_times":"7x"})", 0.5, 40},
        // Out of range: held to the nearer end; no finite number: the default.
        {R"({"winning_deal_rate":"1.7","random_play_times":"999999"})", 1.0, 100000},
        {R"({"winning_deal_rate":"-3","random_play_times":"-5"})", 0.0, 0},
        {R"({"winning_deal_rate":"nan","random_play_times":"0"})", 0.5, 0},
        {R"({"winning_deal_rate":"inf","random_play_times":"100000"})", 0.5, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        Fresh();
        Sim(R"({"remote":)" + c.remote + "}");
        // The file already holds the remote values at this point, yet the defaults must come back
        // until the start-up has ended.
        EXPECT_EQ(GameAdHelper::GetWinningDealRate(), 0.5) << "before the start-up";
        EXPECT_EQ(GameAdHelper::RandomDealPlayTimes(), 40);
        ASSERT_GT(testsupport::RunServicesStartup(), 0);
        EXPECT_EQ(GameAdHelper::GetWinningDealRate(), c.rate);
        EXPECT_EQ(GameAdHelper::RandomDealPlayTimes(), c.times);
    }
    Fresh();
    // The start-up also ends without analytics, so a finished start-up alone is not enough for the
    // 0.25 to be used.
    Sim(R"({"remote":{"winning_deal_rate":"0.25"},"analytics":false})");
    ASSERT_GT(testsupport::RunServicesStartup(), 0);
    EXPECT_EQ(GameAdHelper::GetWinningDealRate(), 0.5) << "without analytics the remote values are not read";
}

// The table view as the game scene tells it.
class FakeTable final : public GameFacts {
public:
    bool onTable = false;
    bool IsGameOnTable() override { return onTable; }
};

TEST_F(AdServicesTest, ABannerThatLoadsStaysOnlyWhileAGameIsOnTheTable) {
    // Being static, the table can be returned by a lambda that captures nothing, and it outlives
    // every call made through the provider.
    static FakeTable table;
    GameFacts::Provide([]() -> GameFacts& { return table; });
    Sim(R"({"adNetwork": {"admax": {"banner": {"fill": true, "latency": 0}}}})");
    testsupport::StartSimAds();
    GameAdHelper::InitRequestBanner();
    testsupport::StepFrames(5);
    for (const bool onTable : {false, true}) {
        SCOPED_TRACE(onTable ? "in a game" : "on the home page");
        table.onTable = onTable;
        // The banner is put on show in both rounds, so its state afterwards depends only on the
        // load report and on the table. On the home page the report takes it down again.
        GameAdHelper::ShowBanner();
        ASSERT_TRUE(testsupport::BannerOnShow());
        GameAdHelper::OnBannerLoaded(AdType::admax);
        EXPECT_EQ(testsupport::BannerOnShow(), onTable);
    }
    // Takes the provider away again, so that later tests do not get their answers from this table.
    GameFacts::Provide(nullptr);
}

TEST_F(AdServicesTest, TheAdBreakOverlayShowsOnlyAroundAnAdBreak) {
    auto* overlay = platform::World::Instance().CreateObject("AdBreak");
    // The overlay starts hidden, so that its first appearance can only come from the call that
    // announces an ad break.
    overlay->SetActive(false);
    Sim(R"({"platform":"desktop"})");
    GameAdHelper::Setup(overlay);
    GameAdHelper::OnAdWillShowInterstitial(false);
    EXPECT_FALSE(overlay->activeSelf()) << "no ad break, no overlay";
    GameAdHelper::OnAdWillShowInterstitial(true);
    EXPECT_TRUE(overlay->activeSelf());
    GameAdHelper::OnAdDidShowInterstitial();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(AdServicesTest, TheDeviceTypeEventIsStoredAsSentAlsoWithAnalyticsDown) {
    int heard = 0;
    // Added before the start-up is finished, because the event is raised during that call.
    GameAdHelper::_firebaseInitComplete.Add([&] { ++heard; });
    GameAdHelper::FinishStartup(false);
    EXPECT_EQ(heard, 1) << "raised whether or not analytics is up";
    EXPECT_TRUE(AnalyticsNames().empty());
    // The mark is stored although nothing was sent. It outlasts the fresh start below, which is
    // why the event stays unsent even when analytics is up the second time.
    EXPECT_EQ(platform::PrefStore::Instance().GetInt(GameAdHelper::Prefs_DeviceTypeEvent), 1);
    Fresh();
    GameAdHelper::FinishStartup(true);
    EXPECT_TRUE(AnalyticsNames().empty()) << "never sent later";
}

TEST_F(AdServicesTest, TheAdManagerWithoutConfigurationGivesItsDefaultsAndTheSimFileKeysOverride) {
    auto& ads = AdManager::Instance();
    EXPECT_EQ(ads.GetShowBanner_After_Play(), 1);
    // All six click limits share the default of -1 when no configuration has set them.
    for (int value : {ads.GetAd_Banner_ClickTime(), ads.GetAd_Banner_ClickNum(), ads.GetStopAd_Banner_Click(),
                      ads.GetAd_Interstitial_ClickTime(), ads.GetAd_Interstitial_ClickNum(),
                      ads.GetStopAd_Interstitial_Click()})
        EXPECT_EQ(value, -1);
    EXPECT_FALSE(ads.IsShowInterstitial());
    ads.RequestInterstitial();  // nothing to ask without a display
    ads.RequestRewardedInterstitial();

    {
        testsupport::LogCapture log;
        // The key for the banner threshold has to be spelled just as it stands here. Each click
        // list is read by position: for the banner, 30 is the time, 3 the number and 60 the stop
        // value.
        Sim(R"({"adConfig":{"show_banner_after_playeGame":3,"banner_ad_type":1,"ad_banner_click":[30,3,60],"ad_interstitial_click":[10,2,5]}})");
        EXPECT_TRUE(log.Contains("\"banner_ad_type\" is no longer read"));
    }
    // The file's keys are laid over the given configuration during initialisation, so the getters
    // change only after this call. The two listed ad types come from the given configuration and
    // remain.
    testsupport::StartSimAds();
    EXPECT_EQ(ads.GetShowBanner_After_Play(), 3);
    EXPECT_EQ(ads.GetAd_Banner_ClickTime(), 30);
    EXPECT_EQ(ads.GetAd_Banner_ClickNum(), 3);
    EXPECT_EQ(ads.GetStopAd_Banner_Click(), 60);
    EXPECT_EQ(ads.GetAd_Interstitial_ClickTime(), 10);
    EXPECT_EQ(ads.GetAd_Interstitial_ClickNum(), 2);
    EXPECT_EQ(ads.GetStopAd_Interstitial_Click(), 5);
    EXPECT_EQ(ads.GetConfig()->GetAdTypeList().size(), 2u) << "keys the file leaves out stay as given";
}

TEST_F(AdServicesTest, TheBannerIsHiddenOnlyInLandscapeForAFacebookBanner) {
    struct Case {
        MyOrientation layout;
        const char* type;
        bool canShow;
    };
    const Case cases[] = {
        {MyOrientation::Portrait, "facebook", true},
        {MyOrientation::Landscape, "facebook", false},
        {MyOrientation::Landscape, "admax", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Fresh();
        Sim(std::string(R"({"adNetwork": {")") + c.type + R"(": {"banner": {"fill": true, "latency": 0}}}})");
        // Initialises the manager directly, because this test needs a placement for facebook and a
        // strategy with a single type.
        AdManager::Instance().Init(testsupport::SimPlacements({"admax", "facebook"}),
                                   QVSdk::QVJsonTools::FromJson<AdConfig>(
                                       std::string(R"({"show_banner": true, "ad_strategy": [{"ad_type": ")") +
                                       c.type + R"(", "bannerRate": 1}]})"),
                                   [](AdType) { return std::make_unique<testsupport::SimAdChannel>(); });
        Game().orientation = c.layout;
        GameAdHelper::InitRequestBanner();
        testsupport::StepFrames(5);
        GameAdHelper::ShowBanner();
        // The argument says whether the layout is landscape. Only that together with a facebook
        // banner on show gives false; either one alone does not.
        EXPECT_EQ(GameAdHelper::CanShowBanner(Game().orientation == MyOrientation::Landscape), c.canShow);
        GameAdHelper::HideBanner();
        // In the second case the layout and the type are unchanged and the answer still turns to
        // true, because the rule looks at the banner on show and not at the configured type.
        EXPECT_TRUE(GameAdHelper::CanShowBanner(Game().orientation == MyOrientation::Landscape))
            << "no banner on show";
    }
    // With the switch off the show request has no effect, so the type stays undefine as the last
    // hide left it.
    GameAdHelper::isShow_banner = false;
    GameAdHelper::ShowBanner();
    EXPECT_EQ(AdManager::Instance().GetShowBannerAdType(), AdType::undefine);
}

TEST_F(AdServicesTest, AnUnreadableSimulationFileIsOneErrorLineAndTheDefaults) {
    // Each text breaks one rule: not JSON, a list at the top, a word for a number, a number for a
    // remote text, a word for a flag, an unknown ad format, a number for a flag, and a negative
    // delay.
    const char* damaged[] = {
        "not json",
        "[1,2]",
        R"({"startupDelay":"soon"})",
        R"({"remote":{"winning_deal_rate":0.25}})",
        R"({"adConfig":{"show_banner":"yes"}})",
        R"({"adNetwork":{"admax":{"video":{"fill":true}}}})",
        R"({"adNetwork":{"admax":{"banner":{"fill":2}}}})",
        R"({"startupDelay":-1})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The capture has to exist before the file is written, because the error is logged while
        // the file is being read.
        testsupport::LogCapture log;
        Sim(text);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("services-sim.json"));
        const auto& sim = ServicesSim::Get();
        // A faulty file is refused as a whole and the defaults are back, so no setting from it or
        // from the text before it remains.
        EXPECT_EQ(sim.startupDelay, 0.5);
        EXPECT_TRUE(sim.remote.empty());
        EXPECT_FALSE(sim.adConfigPatch.has_value());
        EXPECT_FALSE(sim.adNetwork.has_value());
    }
    testsupport::LogCapture log;
    std::filesystem::remove(dir / ServicesSim::kFileName);
    // Without a file, reloading must give the defaults silently, since a missing file is an
    // ordinary state.
    ServicesSim::Reload();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "no file is no error";
}

TEST_F(AdServicesTest, TheRatingPromptIsOfferedUntilThePlayerHasBeenAsked) {
    EXPECT_TRUE(RateManager::Instance().IsShowRate());
    RateManager::Instance().SetRateState();
    EXPECT_FALSE(RateManager::Instance().IsShowRate());
    // The store is opened again from its file and the world is reset, so the answer below has to
    // come from what was written to disk.
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    platform::World::Reset();
    EXPECT_FALSE(RateManager::Instance().IsShowRate()) << "stored and flushed";
    // The key is written out here, so renaming it in the code fails the test; players already
    // asked would otherwise be asked again.
    EXPECT_EQ(platform::PrefStore::Instance().GetInt("PrefsRateState_Tobrin"), 1);

    // Clears the recorded pages first, so that exactly one opened address can be expected.
    platform::StorePage::Reset();
    RateManager::Instance().ShowRate("");
    ASSERT_EQ(platform::StorePage::openedURLs().size(), 1u);
    // The address is put together with the identifier the platform reports, so the test holds for
    // whatever identifier the build has.
    EXPECT_EQ(platform::StorePage::openedURLs()[0],
              "market://details?id=" + std::string(platform::StorePage::applicationIdentifier()));
    platform::StorePage::Reset();
}

}  // namespace
