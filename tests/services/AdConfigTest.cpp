/*
 * Checks how the advertising settings are read from JSON, looked up and handed to the manager. A
 * configuration is parsed into AdConfig, whose strategy entries keep their type as text until a
 * getter turns it into an AdType through AdTools. Placements live in one list shared through
 * AdPlacementTools, which answers look-ups by platform and type. AdManager takes both in Init and
 * needs both before it becomes ready. The list and the manager outlive a single test, so their
 * state at the start of a test matters.
 */
#include <gtest/gtest.h>

#include "foundation/QVJsonTools.h"
#include "services/AdConfig.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "services/AdTools.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVJsonTools;

namespace {

AdConfig Read(const std::string& json) {
    return QVJsonTools::FromJson<AdConfig>(json);
}

AdPlacement Placement(const char* platform, const char* type, const char* appId = "") {
    AdPlacement placement;
    placement.platform = platform;
    placement.type = type;
    placement.app_id = appId;
    return placement;
}

TEST(AdConfigTest, AbsentKeysReadAsZeroAndTheTextFormKeepsItsLabels) {
    const auto empty = Read("{}");
    EXPECT_EQ(empty.show_interstitial_after_play, 0);
    EXPECT_FALSE(empty.show_banner);
    EXPECT_EQ(empty.ad_req_failure_max, 0);
    EXPECT_EQ(empty.ad_break_time, 0.0f);
    EXPECT_TRUE(empty.ad_strategy.empty());
    // Validity here turns on the strategy list: the empty object fails, while the configuration
    // below passes with a single entry.
    EXPECT_FALSE(empty.IsValid());

    const auto config = Read(R"({"show_interstitial_after_play": 3, "show_interstitial": true,
        "show_banner": false, "show_banner_after_playeGame": 2, "ad_resume": true, "ad_resume_interval": 5,
        "ad_break_time": 2.5, "ad_strategy": [{"ad_type": "admax", "bannerRate": 10}]})");
    // The labels are not always the JSON keys: ad_resume is printed as ad_app_resume.
    // ad_break_time and the strategy are read but left out of the text, so they are checked on
    // their own.
    EXPECT_EQ(
        config.ToString(),
        "[AdConfig] show_interstitial_after_play = 3 , show_interstitial = True , show_banner = False , "
        "show_banner_after_playeGame = 2 , ad_app_resume = True , ad_app_resume_interval = 5");
    EXPECT_FLOAT_EQ(config.ad_break_time, 2.5f);
    EXPECT_TRUE(config.IsValid());
    EXPECT_EQ(config.ad_strategy[0].interstitialRate, 0);
}

TEST(AdConfigTest, TypeTextsReadIgnoringCaseOrAsNumbersAndAnyOtherTextIsAnError) {
    // A number stands for the enumerator's value, so "2" reads as admob. Digits with anything
    // after them are refused, as is part of a name such as "max". undefine is a readable name and
    // not an error.
    const struct {
        const char* text;
        AdType type;
    } cases[] = {{"admax", AdType::admax}, {"AdMax", AdType::admax}, {"ADMAX", AdType::admax},
                 {"admob", AdType::admob}, {"2", AdType::admob},     {"undefine", AdType::undefine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdTools::ParseEnum(c.text), c.type);
    }
    for (const char* bad : {"max", "", "ad max", "7x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AdTools::ParseEnum(bad), AdTypeParseError);
    }
}

TEST(AdConfigTest, RatesComeFromTheFirstEntryOfATypeAndTheTypeListKeepsStrategyOrder) {
    const auto config = Read(R"({"ad_strategy": [
        {"ad_type": "AdMax", "bannerRate": 10, "interstitialRate": 20, "videoRate": 30, "rewardRate": 40},
        {"ad_type": "undefine", "bannerRate": 99, "interstitialRate": 99},
        {"ad_type": "admob", "bannerRate": 1, "interstitialRate": 2, "videoRate": 3, "rewardRate": 4},
        {"ad_type": "admax", "bannerRate": 77, "interstitialRate": 77, "videoRate": 77, "rewardRate": 77},
        {"ad_type": "facebook"}]})");
    // The later admax entry with its 77s must not show up in any rate. A type listed without
    // rates, like facebook, and a type not listed at all, like unity, both give 0, so a rate of 0
    // does not tell whether the type is configured.
    const struct {
        AdType type;
        int banner, interstitial, video, reward;
    } cases[] = {{AdType::admax, 10, 20, 30, 40},
                 {AdType::admob, 1, 2, 3, 4},
                 {AdType::facebook, 0, 0, 0, 0},
                 {AdType::unity, 0, 0, 0, 0},
                 {AdType::undefine, 99, 99, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(AdTypeName(c.type));
        EXPECT_EQ(config.GetBannerRate(c.type), c.banner);
        EXPECT_EQ(config.GetInterstitialRateRate(c.type), c.interstitial);
        EXPECT_EQ(config.GetVideoRateRate(c.type), c.video);
        EXPECT_EQ(config.GetRewardRateRate(c.type), c.reward);
    }
    // The list is not made unique, so admax comes twice. undefine is left out of it, although its
    // rates can be read above.
    EXPECT_EQ(config.GetAdTypeList(),
              (std::vector<AdType>{AdType::admax, AdType::admob, AdType::admax, AdType::facebook}));

    // An unreadable type raises in every reading that walks past it.
    const auto bad = Read(R"({"ad_strategy": [{"ad_type": "max"}, {"ad_type": "admob", "videoRate": 5}]})");
    // Reading the JSON accepted "max", because the text is parsed only when a getter needs the
    // type. The search for admob meets that entry first and raises before it reaches the rate of
    // 5.
    EXPECT_THROW(bad.GetAdTypeList(), AdTypeParseError);
    EXPECT_THROW(bad.GetVideoRateRate(AdType::admob), AdTypeParseError);
}

// Names in ad_break_type are compared as text, case included, so AdMax finds nothing here although
// ParseEnum would accept it for a strategy entry. A missing list counts as an empty one.
TEST(AdConfigTest, AdBreakNeedsTheSwitchAndTheExactNameAndClickWindowsGiveMinusOneOutside) {
    const struct {
        const char* json;
        const char* type;
        bool adBreak;
    } cases[] = {
        {R"({"ad_break": true, "ad_break_type": ["admax"]})", "admax", true},
        {R"({"ad_break": true, "ad_break_type": ["admax"]})", "AdMax", false},
        {R"({"ad_break": true, "ad_break_type": ["admax"]})", "admob", false},
        {R"({"ad_break": false, "ad_break_type": ["admax"]})", "admax", false},
        {R"({"ad_break": true, "ad_break_type": []})", "admax", false},
        {R"({"ad_break": true})", "admax", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " " + c.type);
        EXPECT_EQ(Read(c.json).ShowAdBreak(c.type), c.adBreak);
    }

    // With two entries the indexes 0 and 1 are valid. One step outside on either side gives -1 and
    // does not raise.
    const auto config = Read(R"({"ad_banner_click_num_waitfortime": [3, 5]})");
    EXPECT_EQ(config.GetAd_banner_click_num_waitfortime(0), 3);
    EXPECT_EQ(config.GetAd_banner_click_num_waitfortime(1), 5);
    EXPECT_EQ(config.GetAd_banner_click_num_waitfortime(2), -1);
    EXPECT_EQ(config.GetAd_banner_click_num_waitfortime(-1), -1);
    // This list is absent from the JSON, so even index 0 is outside it.
    EXPECT_EQ(config.GetAd_interstitial_click_num_waitfortime(0), -1);
}

TEST(AdPlacementTest, TheTextFormPutsTheRewardedInterstitialBeforeTheVideo) {
    const auto placement = QVJsonTools::FromJson<AdPlacement>(
        R"({"platform": "android", "type": "admob", "app_id": "app", "banner_id": "b",
            "rewarded_video_id": "v", "rewarded_interstitial_id": "ri"})");
    // The comparison includes labels and spacing to the letter. An id that the JSON does not give
    // keeps its label and prints as empty text, which leaves two spaces before the comma.
    EXPECT_EQ(placement.ToString(),
              "platform : android , type : admob , app_id : app , banner_id : b , interstitail_id :  , "
              "rewarded_interstitial_id : ri , rewarded_video_id : v");
}

TEST(AdPlacementTest, LookUpsTakeTheFirstExactMatchOfThisPlatformAndAnEmptyListKeepsTheOldOne) {
    // The list is shared by the whole process, so it is cleared here and again at the end to keep
    // placements from reaching other tests.
    AdPlacementTools::list.clear();
    EXPECT_FALSE(AdPlacementTools::GetPlacement("admax"));

    const std::vector<AdPlacement> placements{
        Placement("ios", "admax", "ios-app"), Placement("android", "admax", "first"),
        Placement("android", "admax", "second"), Placement("android", "admob", "mob")};
    ASSERT_TRUE(AdPlacementTools::Init(placements));
    // Platform and type must both match exactly, case included. Two entries fit android and admax,
    // and the earlier one wins. The ios list has no admob, and the android one is not used in its
    // place.
    const struct {
        const char* platform;
        const char* type;
        const char* appId;  // none: no placement
    } cases[] = {{"android", "admax", "first"}, {"ios", "admax", "ios-app"}, {"android", "AdMax", nullptr},
                 {"", "admax", nullptr},        {"ios", "admob", nullptr},   {"android", "unity", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + "/" + c.type);
        const auto found = AdPlacementTools::GetPlacement(c.platform, c.type);
        ASSERT_EQ(found.has_value(), c.appId != nullptr);
        if (found) {
            EXPECT_EQ(found->app_id, c.appId);
        }
    }
    // The desktop takes the Android placements.
    ASSERT_TRUE(AdPlacementTools::GetPlacement("admob"));
    EXPECT_EQ(AdPlacementTools::GetPlacement("admax")->app_id, "first");

    // An empty list is refused with false, and the four placements from before stay in use.
    EXPECT_FALSE(AdPlacementTools::Init({}));
    EXPECT_EQ(AdPlacementTools::list.size(), placements.size());
    AdPlacementTools::list.clear();
}

class AdManagerInitTest : public servicestest::ServicesTest {};

TEST_F(AdManagerInitTest, NoConfigurationOrNoPlacementIsOneErrorLineAndChangesNothing) {
    testsupport::LogCapture log;
    auto& manager = AdManager::Instance();
    // The first call has a placement but no configuration, the second a valid configuration but no
    // placement. Each error line therefore belongs to one missing input.
    manager.Init({Placement("android", "admax")}, std::nullopt, nullptr);
    manager.Init({}, Read(R"({"ad_strategy": [{"ad_type": "admax"}]})"), nullptr);
    EXPECT_TRUE(log.Contains("AdManager Init Error : ad_config is Invalid!"));
    EXPECT_TRUE(log.Contains("AdManager Init Error : adParameters is Null"));
    // AdManager is a single shared instance and a failed Init leaves it as it was, so these two
    // checks also need it to be not yet ready when the test starts.
    EXPECT_FALSE(manager.IsReady());
    EXPECT_FALSE(manager.GetConfig());
}

}  // namespace
