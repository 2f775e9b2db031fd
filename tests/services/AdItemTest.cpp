/*
 * Runs a simulated admax channel against a network described in JSON and checks when it loads, how
 * it retries after failures and when a shown video pays. Real time is moved by hand in
 * quarter-second frames, and the network's load counter, read after each frame, gives the moments
 * of the attempts. The retry tests turn these moments into gaps and compare them with the expected
 * waits. The reward test reports earnings by show number, so that stale and repeated reports can
 * be told from the right one.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "services/AdManager.h"
#include "services/AnalyticsKey.h"
#include "services/ServicesFixture.h"
#include "services/sim/SimAdNetwork.h"
#include "support/LogCapture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;

namespace {

// Steps quarter seconds of real time (the longest frame the clock takes).
void StepSeconds(double seconds) {
    // The cast cuts off fractions, so adding 0.5 rounds to the nearest frame: 1.5 seconds become 6
    // frames of 0.25.
    testsupport::StepFrames(static_cast<int>(seconds * 4 + 0.5), 0.25);
}

class AdItemTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The channels' records are shared by all tests, so they are emptied before each one.
        testsupport::ResetSimAdChannels();
    }
    // One admax channel asking only for the format, over a network that fails as the sim file says.
    AdItem& Start(const std::string& format, const std::string& network, int failureMax) {
        Sim(R"({"adNetwork": {"admax": {")" + format + R"(": )" + network + "}}}");
        // The other format gets rate 0 and is therefore not asked for, which keeps its loads out
        // of the picture.
        const bool banner = format == "banner";
        const std::string config = R"({"ad_req_failure_max": )" + std::to_string(failureMax) +
                                   R"(, "ad_strategy": [{"ad_type": "admax", "bannerRate": )" +
                                   (banner ? "1" : "0") + R"(, "interstitialRate": )" + (banner ? "0" : "1") +
                                   "}]}";
        testsupport::StartSimAds(config.c_str());
        // The sim file's pacing keys are not in this file, so the configuration is as given.
        testsupport::StepFrames(1);
        auto* item = AdManager::Instance().GetDisplay()->GetAdItem(AdType::admax);
        if (!item) ADD_FAILURE() << "no channel";
        return *item;
    }
    // The real-time moments (from the first) of every load of the format, over the given span.
    static std::vector<double> Attempts(const std::string& format, double span) {
        std::vector<double> at;
        // Loads made before the span starts are counted here and entered as a single moment 0, so
        // the first gap is measured from the start of the span.
        int seen = SimAdNetwork::Loads("admax", format);
        const double start = platform::Time::realtimeSinceStartup();
        if (seen > 0) at.push_back(0);
        for (int step = 0; step < static_cast<int>(span * 4); ++step) {
            testsupport::StepFrames(1, 0.25);
            // The counter can rise by more than one within a frame, and each load gets its own
            // entry with the time of that frame.
            for (; seen < SimAdNetwork::Loads("admax", format); ++seen)
                at.push_back(platform::Time::realtimeSinceStartup() - start);
        }
        return at;
    }
    static std::vector<double> Gaps(const std::vector<double>& at) {
        std::vector<double> gaps;
        // Starting at 1 gives one gap fewer than there are moments; none or one attempt gives an
        // empty list, as the case with a limit of 0 expects.
        for (size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
        return gaps;
    }
};

TEST_F(AdItemTest, FailedLoadsBackOffInRealTimeAndAreGivenUpPastTheLimit) {
    const struct {
        const char* name;
        const char* format;
        const char* network;
        int failureMax;
        // An interstitial's wait doubles from 20 to 40 to 80 and is then held at 90 instead of
        // 160. A limit of 5 lets through the attempts with 0 to 5 failures behind them, so six
        // loads make five gaps before the request is abandoned.
        std::vector<double> gaps;  // seconds between loads
        const char* abandon;       // the last line, none while still trying
    } cases[] = {
        {"a banner that always fails",
         "banner",
         R"({"fill": false, "latency": 0})",
         5,
         {60, 90, 90, 90, 90},
         "abandon banner req !"},
        {"an interstitial that always fails",
         "interstitial",
         R"({"fill": false, "latency": 0})",
         5,
         {20, 40, 80, 90, 90},
         "abandon inti req !"},
        {"success after three failures",
         "interstitial",
         R"({"fill": true, "failFirst": 3, "latency": 0})",
         5,
         {20, 40, 80},
         nullptr},
        {"a limit of 0 allows one attempt",
         "interstitial",
         R"({"fill": false, "latency": 0})",
         0,
         {},
         "abandon inti req !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        testsupport::ResetSimAdChannels();
        // Game time stands still (a pause); the retries still come.
        platform::Time::SetTimeScale(0);
        testsupport::LogCapture log;
        auto& item = Start(c.format, c.network, c.failureMax);
        // Start alone asks for no banner; this call sets the banner requests going.
        if (std::string(c.format) == "banner") AdManager::Instance().InitRequestBanner();
        testsupport::StepFrames(3);
        // The longest case needs 60 + 4 * 90 = 420 seconds. The 100 seconds left over are longer
        // than the 90-second wait, so an attempt too many would still fall inside the span.
        const auto gaps = Gaps(Attempts(c.format, 520));
        ASSERT_EQ(gaps.size(), c.gaps.size());
        // Moments are only known to the quarter second, so the tolerance is a little more than one
        // frame.
        for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], c.gaps[i], 0.3) << "gap " << i;
        if (c.abandon) {
            EXPECT_TRUE(log.Contains(c.abandon));
        } else {
            EXPECT_FALSE(log.Contains("abandon"));
            EXPECT_TRUE(item.IsInterstitalLoaded());
            // A success takes back both the failure count and the grown wait.
            EXPECT_EQ(item.intiReqFail, 0);
            EXPECT_EQ(item.interstitialIntervalRetry, 10.0f) << "the next failure waits 20 s again";
        }
        // The time scale is global and would otherwise stay at 0 for whatever runs next.
        platform::Time::SetTimeScale(1);
    }
}

TEST_F(AdItemTest, ANegativeLimitRefusesEvenTheFirstRequestAndABannerRequestWaitsForTheOneOut) {
    {
        testsupport::LogCapture log;
        // The check compares failures with the limit before the first load: 0 failures are already
        // more than -1, so the network is not asked at all.
        auto& item = Start("interstitial", R"({"fill": true})", -1);
        StepSeconds(2);
        EXPECT_EQ(SimAdNetwork::Loads("admax", "interstitial"), 0);
        EXPECT_TRUE(log.Contains("intiReqFail : 0"));
        EXPECT_TRUE(log.Contains("abandon inti req !"));
        EXPECT_FALSE(item.IsInterstitalLoaded());
    }
    Fresh();
    auto& banner = Start("banner", R"({"fill": true, "latency": 1})", 5);
    // The latency of one second keeps the first request out while the second is made, with no
    // frame between them.
    banner.RequestBanner();
    banner.RequestBanner();
    EXPECT_EQ(SimAdNetwork::Loads("admax", "banner"), 1) << "one banner request at a time";
    StepSeconds(1.5);
    EXPECT_TRUE(banner.IsBannerLoaded());
    EXPECT_FALSE(banner.IsRequestBanner());
}

TEST_F(AdItemTest, ARewardBelongsToItsOneShow) {
    Sim(R"({"adNetwork": {"admax": {"rewardedVideo": {"fill": true, "latency": 0, "seconds": 1}}}})");
    testsupport::StartSimAds(R"({"ad_strategy": [{"ad_type": "admax", "videoRate": 1}]})");
    StepSeconds(0.5);
    // The cast is unchecked and holds only as long as the channel in the display is a
    // SimAdChannel.
    auto& item = static_cast<testsupport::SimAdChannel&>(
        *AdManager::Instance().GetDisplay()->GetAdItem(AdType::admax));
    ASSERT_TRUE(item.IsVideoLoaded());

    int paid = 0;
    // Nothing loaded: no show, and the action is not kept for a later reward.
    item.videoLoaded = false;
    // This action pays 100 and the later one pays 1, so if the refused action were kept and run by
    // a later reward, the total would show it.
    item.ShowRewardVideo([&] { paid += 100; });
    item.VideoEarned(item.VideoShow());
    EXPECT_EQ(paid, 0);

    item.videoLoaded = true;
    item.ShowRewardVideo([&] { ++paid; });
    const int show = item.VideoShow();
    testsupport::LogCapture log;
    // Show numbers tell reports apart: one less than the current number stands for an earlier
    // show, and the waiting action must survive it.
    item.VideoEarned(show - 1);
    EXPECT_EQ(paid, 0) << "a report for an older show pays nothing";
    EXPECT_TRUE(log.Contains("nothing paid"));
    // The video lasts one second, so 1.5 seconds take it past its end.
    StepSeconds(1.5);
    EXPECT_EQ(paid, 1) << "the show's end pays";
    item.VideoEarned(show);
    EXPECT_EQ(paid, 1) << "a second report for the same show pays nothing";
}

TEST(AdAnalyticsNameTest, PrefixStageAndNetworkJoinedWithTheMessageAfter) {
    EXPECT_EQ(AdAnalyticsName(AnalyticsKey::ADBanner, AnalyticsKey::RequestStr, AnalyticsKey::AdmobStr),
              "ADBanner_Request_Admob");
    // Underscores join only the three parts of the name. The message is put on without a
    // separator, which gives "Admobno fill".
    EXPECT_EQ(AdAnalyticsName(AnalyticsKey::ADRewardVideo, AnalyticsKey::FailOpenStr, AnalyticsKey::AdmobStr,
                              "no fill"),
              "ADRewardVideo_FailOpen_Admobno fill");
}

}  // namespace
