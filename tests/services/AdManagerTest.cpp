/*
 * Exercises the ad manager as a whole over simulated networks: repeated initialisation, the
 * interstitial between deals, the one on returning to the game, and the wait for an SDK that stays
 * down. Each test writes the network's JSON first and initialises the manager after it, then steps
 * frames so that its routines can run. What happened is read from the service journal, the load
 * counters and the captured log. The tests that loop over cases start afresh for each one, because
 * manager, journal and counters carry over from one call to the next.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "services/AdManager.h"
#include "services/ServicesFixture.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimAdNetwork.h"
#include "support/LogCapture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;

namespace {

void StepSeconds(double seconds) {
    // Rounded to the nearest quarter-second frame: 29.5 seconds are 118 frames, which matters for
    // the test that stops just short of 30 seconds.
    testsupport::StepFrames(static_cast<int>(seconds * 4 + 0.5), 0.25);
}

// Counts the journal entries so far that match both service and call, so the number covers
// everything since the journal was last emptied.
int Journal(const std::string& call) {
    int n = 0;
    for (const auto& e : ServiceJournal::Entries())
        n += e.service == SimAdNetwork::kService && e.call == call;
    return n;
}

// Both networks also fill rewarded videos, which is what the consent test shows. With a latency of
// 0.5, one second of frames is enough to have them loaded.
constexpr const char* kFillsInterstitials = R"({"adNetwork": {
    "admax": {"interstitial": {"fill": true, "latency": 0.5}, "rewardedVideo": {"fill": true, "latency": 0.5}},
    "admob": {"interstitial": {"fill": true, "latency": 0.5}, "rewardedVideo": {"fill": true, "latency": 0.5}}}})";

class AdManagerTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        testsupport::ResetSimAdChannels();
    }
};

TEST_F(AdManagerTest, InitMakesOneChannelPerListedTypeAndAnUnreadableTypeChangesNothing) {
    auto& manager = AdManager::Instance();
    // Types are read without regard to case, so "AdMax" counts as admax. Of the four entries
    // undefine is dropped and three stay in the configuration; facebook gets an object but no
    // channel, which leaves two channels in the display.
    testsupport::StartSimAds(R"({"ad_strategy": [{"ad_type": "AdMax", "videoRate": 1},
        {"ad_type": "facebook"}, {"ad_type": "undefine"}, {"ad_type": "admob", "videoRate": 1}]})");
    ASSERT_TRUE(manager.IsReady());
    EXPECT_NE(manager.gameObject().Find("facebook-ads"), nullptr) << "the object is made, the channel not";
    EXPECT_NE(manager.gameObject().Find("admax-ads"), nullptr);
    StepSeconds(1);
    auto* display = manager.GetDisplay();
    ASSERT_EQ(display->CurrentItems().size(), 2u);
    EXPECT_EQ(display->CurrentItems()[0]->idVideo, "admax-video")
        << "the desktop reads the android placements";

    testsupport::LogCapture log;
    // "max" is not a type the configuration can read. The call must stop before it replaces
    // anything, so the display pointer and the three-type list from the first call are still there
    // afterwards.
    manager.Init(testsupport::SimPlacements(),
                 QVSdk::QVJsonTools::FromJson<AdConfig>(R"({"ad_strategy": [{"ad_type": "max"}]})"),
                 testsupport::SimChannels());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(manager.GetDisplay(), display);
    EXPECT_EQ(manager.GetConfig()->GetAdTypeList().size(), 3u) << "the configuration in force stays";
    EXPECT_EQ(manager.GetShowBannerAdType(), AdType::undefine);
}

TEST_F(AdManagerTest, EveryConsentCompletionKeepsOneChannelPerTypeAndOneRevenueReportPerImpression) {
    Sim(kFillsInterstitials);
    auto& manager = AdManager::Instance();
    // Each pass initialises the manager again. Channels are kept by type, so three passes over two
    // types still make two channels; a channel made twice would report the same impression twice.
    for (int completion = 0; completion < 3; ++completion) {
        testsupport::StartSimAds();
        StepSeconds(1);
    }
    EXPECT_EQ(testsupport::SimAdChannel::Made(), 2);
    ASSERT_TRUE(manager.IsRewardVideoReady());
    int rewards = 0;
    manager.ShowRewardVideo([&] { ++rewards; });
    StepSeconds(2);
    EXPECT_EQ(rewards, 1);
    int reports = 0;
    // Either network may win the draw for the video, so the reports are added up over both and
    // only the total is checked.
    for (const auto& [network, n] : testsupport::SimAdChannel::RevenueReports()) reports += n;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Journal("paid"), 1);

    // A type no longer listed leaves: its reports reach nobody and it is asked for nothing.
    testsupport::StartSimAds(R"({"ad_strategy": [{"ad_type": "admob", "videoRate": 1}]})");
    StepSeconds(1);
    ASSERT_EQ(manager.GetDisplay()->CurrentItems().size(), 1u);
    EXPECT_EQ(manager.GetDisplay()->CurrentItems()[0]->ItemType(), AdType::admob);
    // The count stays at 2 because admob goes on with the channel it already had.
    EXPECT_EQ(testsupport::SimAdChannel::Made(), 2);
}

TEST_F(AdManagerTest, TheBetweenDealsInterstitialWithAndWithoutItsAdBreak) {
    const struct {
        const char* name;
        const char* breakTypes;
        bool loaded;
        bool willShow;  // the value willShow hears
        // Seconds from the call to the show. 0 means at once, without an ad break, and -1 means
        // that no show and no callback is expected.
        double showAfter;
        double didShowAfter;  // seconds after the show; -1 never
    } cases[] = {
        {"ad break of 2.5 s", R"(["admax"])", true, true, 2.5, 0.1},
        {"type not listed", R"(["admob"])", true, false, 0, 0},
        {"nothing loaded", R"(["admax"])", false, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        testsupport::ResetSimAdChannels();
        Sim(c.loaded ? R"({"adNetwork": {"admax": {"interstitial": {"fill": true, "latency": 0}}}})" : "{}");
        testsupport::StartSimAds(
            (std::string(R"({"show_interstitial": true, "ad_break": true, "ad_break_time": 2.5,
            "ad_req_failure_max": 5, "ad_break_type": )") +
             c.breakTypes + R"(, "ad_strategy": [{"ad_type": "admax", "interstitialRate": 1}]})")
                .c_str());
        StepSeconds(1);
        // Taken before the call, so that a load caused by the refused show can be told from the
        // earlier ones.
        const int loadsBefore = SimAdNetwork::Loads("admax", "interstitial");
        std::vector<std::string> heard;
        double willAt = -1, shownAt = -1, didAt = -1;
        auto now = [] { return platform::Time::realtimeSinceStartup(); };
        const double start = now();
        AdManager::Instance().ShowInterstitialAfterAlert(
            [&](bool adBreak) {
                heard.push_back(adBreak ? "will(true)" : "will(false)");
                willAt = now();
            },
            [&] {
                heard.push_back("did");
                didAt = now();
            });
        // Forty frames of 0.1 seconds make 4 seconds, well past the 2.5 seconds of the break and
        // the 0.1 seconds until the second callback.
        for (int frame = 0; frame < 40; ++frame) {
            testsupport::StepFrames(1, 0.1);
            // Keeps the first frame at which the journal has a show. The moment is known only to
            // one frame, hence the tolerances of 0.11 below.
            if (shownAt < 0 && Journal("show") > 0) shownAt = now();
        }
        if (c.showAfter < 0) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(Journal("show"), 0);
            EXPECT_GT(SimAdNetwork::Loads("admax", "interstitial"), loadsBefore) << "asked for again";
            continue;
        }
        EXPECT_EQ(heard, (std::vector<std::string>{c.willShow ? "will(true)" : "will(false)", "did"}));
        // willShow has to run inside the call itself, before a frame passes, so its time equals
        // the start almost exactly.
        EXPECT_NEAR(willAt, start, 1e-9);
        EXPECT_NEAR(shownAt - start, c.showAfter, c.showAfter > 0 ? 0.11 : 0.11);
        EXPECT_NEAR(didAt - shownAt, c.didShowAfter, 0.11);
    }
}

TEST_F(AdManagerTest, ReturningToTheGameShowsAnInterstitialOnlyAfterTheConfiguredAbsence) {
    const struct {
        int intervalMinutes;
        int awaySeconds;
        bool shows;
    } cases[] = {{3, 180, true}, {3, 179, false}, {0, 100000, false}};
    // Three minutes are 180 seconds: an absence of exactly 180 shows the ad and 179 does not. An
    // interval of 0 switches the feature off, however long the absence.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.intervalMinutes) + " min, away " + std::to_string(c.awaySeconds) +
                     " s");
        Fresh();
        testsupport::ResetSimAdChannels();
        Sim(R"({"adNetwork": {"admax": {"interstitial": {"fill": true, "latency": 0}}}})");
        testsupport::StartSimAds((R"({"show_interstitial": true, "ad_resume": true, "ad_resume_interval": )" +
                                  std::to_string(c.intervalMinutes) +
                                  R"(, "ad_strategy": [{"ad_type": "admax", "interstitialRate": 1}]})")
                                     .c_str());
        StepSeconds(1);
        auto& manager = AdManager::Instance();
        manager.OnAdManagerPause(true);
        // The absence is measured on the local clock, so moving that clock is enough and no frames
        // need to run.
        platform::LocalClock::Advance(std::chrono::seconds{c.awaySeconds});
        EXPECT_EQ(manager.CheckShowAdOnAppForeground(), c.shows);
        testsupport::StepFrames(2);
        EXPECT_EQ(Journal("show"), c.shows ? 1 : 0);
        // A shown ad clears the pause; an early return keeps it for a later one.
        platform::LocalClock::Advance(std::chrono::seconds{1});
        // In the 179-second case the extra second makes 180, and since the pause was kept the
        // check now succeeds. After a shown ad the pause is gone, and an interval of 0 still
        // refuses.
        EXPECT_EQ(manager.CheckShowAdOnAppForeground(), !c.shows && c.intervalMinutes > 0);
    }
}

TEST_F(AdManagerTest, AnSdkThatNeverComesUpEndsTheWaitAfterThirtySecondsWithOneWarning) {
    Sim(kFillsInterstitials);
    testsupport::SimAdChannel::SdkNeverUp() = true;
    auto& manager = AdManager::Instance();
    // admob's SDK never comes up; admax's is up (made after the switch is turned back).
    manager.Init(testsupport::SimPlacements(),
                 QVSdk::QVJsonTools::FromJson<AdConfig>(testsupport::kSimAdConfig),
                 [](AdType type) -> std::unique_ptr<AdItem> {
                     // The switch is shared by all channels, so it is set for the type at hand
                     // just before its channel is made.
                     testsupport::SimAdChannel::SdkNeverUp() = type == AdType::admob;
                     return std::make_unique<testsupport::SimAdChannel>();
                 });
    manager.InitRequestBanner();
    manager.InitRequestBanner();  // a second call starts no second routine
    // Capturing starts after Init, so the single warning expected below can only come from the
    // wait.
    testsupport::LogCapture log;
    // 29.5 seconds stop just before the limit of 30, and one more second passes it.
    StepSeconds(29.5);
    EXPECT_EQ(SimAdNetwork::Loads("admax", "interstitial"), 0) << "still waiting";
    StepSeconds(1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << "the first-banner routine does not wait again";
    EXPECT_TRUE(log.Contains("not up after 30 s, requesting without: admob"));
    // Once the wait is over admax gets its interstitial and its banner, while admob, whose SDK is
    // still down, is asked for neither.
    EXPECT_EQ(SimAdNetwork::Loads("admax", "interstitial"), 1);
    EXPECT_EQ(SimAdNetwork::Loads("admob", "interstitial"), 0);
    EXPECT_EQ(SimAdNetwork::Loads("admax", "banner"), 1);
    EXPECT_EQ(SimAdNetwork::Loads("admob", "banner"), 0);
}

}  // namespace
