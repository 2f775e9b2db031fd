/*
 * Drives the ad placeholders through AdManager as the game would, in portrait and in landscape: a
 * rewarded video watched to its end or closed early, the banner strip, and reference pictures.
 * SetUp builds a screen scene and a simulated network whose ads are ready before a test body
 * starts. The tests then move time on with StepFrames, press buttons through the event system and
 * look at the visible view, the reward callback and the journal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/LocalizationManager.h"
#include "foundation/ScreenFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/ServicesFixture.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/UISimulatedAd.h"
#include "services/sim/UISimulatedBanner.h"
#include "support/ReferencePicture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;

namespace {

// The 5 seconds of the rewarded video are what the countdown tests reckon with, so their texts and
// frame counts change along with it.
constexpr const char* kFillsEverything = R"({"adNetwork": {"admax": {
    "banner": {"fill": true, "latency": 0}, "interstitial": {"fill": true, "latency": 0},
    "rewardedVideo": {"fill": true, "latency": 0, "seconds": 5},
    "rewardedInterstitial": {"fill": true, "latency": 0, "seconds": 5}}}})";

// The placeholders under a real screen manager on a phone-sized screen, over a network that fills
// every format at once.
class UISimulatedAdTest : public servicestest::ServicesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base SetUp comes first, as it opens the store and resets the services the rest builds
    // on. The settings are written before the ads start, so that the first requests already meet a
    // network that fills.
    void SetUp() override {
        ServicesTest::SetUp();
        testsupport::ResetSimAdChannels();
        scene_.emplace();
        const bool landscape = Landscape();
        platform::Screen::SetSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        LocalizationManager::SetLanguage("English");
        // The reference resolution equals the screen size in both orientations, so one layout unit
        // is one pixel.
        scene_->canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene_->canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        scene_->Begin();
        scene_->manager->ChangeUIOrientation(landscape);
        UISimulatedAd::RegisterTemplateTypes();
        Sim(kFillsEverything);
        // Admax is the sole entry of the strategy, so each format is served by it.
        testsupport::StartSimAds(R"({"show_interstitial": true, "show_banner": true, "ad_req_failure_max": 5,
            "ad_strategy": [{"ad_type": "admax", "bannerRate": 1, "interstitialRate": 1, "videoRate": 1,
                             "rewardRate": 1}]})");
        AdManager::Instance().InitRequestBanner();
        // Leaves time for the first requests to be answered; tests ask for a ready ad without
        // waiting themselves.
        testsupport::StepFrames(5);
    }
    // Undoes SetUp from the top down: the presenters are cleared while the scene still exists, and
    // the services are reset last.
    void TearDown() override {
        SimAdNetwork::SetPresenters(nullptr, nullptr, nullptr);
        platform::EventSystem::Reset();
        scene_.reset();
        platform::Screen::Reset();
        ServicesTest::TearDown();
    }
    bool Landscape() const { return GetParam(); }
    // Gives null for a closed ad too, since the manager can still hold a view that is no longer
    // active.
    static UISimulatedAd* Ad() {
        auto* ad = QVSdk::UIManager::GetTView<UISimulatedAd>();
        return ad && ad->isActived ? ad : nullptr;
    }
    static std::string TextOf(const platform::Handle<platform::Text>& text) {
        return text ? text->text() : std::string();
    }
    // Presses and releases at the centre of the object's screen rectangle, one frame apart, so the
    // tap goes through the real hit test. A failed ASSERT leaves only this helper, and the calling
    // test carries on.
    static void Tap(platform::SceneObject* object) {
        ASSERT_TRUE(object);
        const auto r =
            platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
        ASSERT_GE(r.w, 88) << "a phone-sized target";
        ASSERT_GE(r.h, 88);
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, r.center());
        testsupport::StepFrames(1);
        input.PointerUp(-1, r.center());
        testsupport::StepFrames(1);
    }
    // The backdrop goes in as first sibling to be drawn behind the ad, and arrange runs before the
    // frame is rendered. The orientation is part of the file name, for example
    // Banner-Portrait.png.
    void Picture(const std::function<void()>& arrange, const std::string& name) {
        auto renderer =
            platform::Renderer::CreateOffscreen(Landscape() ? 1920 : 1080, Landscape() ? 1080 : 1920);
        ASSERT_TRUE(renderer);
        auto* backdrop = scene_->canvasObject->AddChild("Backdrop");
        backdrop->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        arrange();
        renderer->RenderFrame(true);
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) / "services" /
                                        (name + "-" + (Landscape() ? "Landscape" : "Portrait") + ".png"));
    }
    // Optional, so that the scene is built after the base SetUp and destroyed before the base
    // TearDown.
    std::optional<testsupport::ScreenScene> scene_;
};

TEST_P(UISimulatedAdTest, ARewardedVideoCountsDownAndPaysAtTheEndOnce) {
    int coins = 0;
    ASSERT_TRUE(AdManager::Instance().IsRewardVideoReady());
    AdManager::Instance().ShowRewardVideo([&] { ++coins; });
    auto* ad = Ad();
    ASSERT_TRUE(ad);
    EXPECT_EQ(TextOf(ad->titleText), "Simulated ad");
    EXPECT_EQ(TextOf(ad->noticeText),
              "This is a placeholder: no real ad was requested and nothing was sent.");
    EXPECT_EQ(TextOf(ad->countdownText), "Reward in 5 s");
    EXPECT_NE(TextOf(ad->detailsText).find("admax-video"), std::string::npos);
    // Eight frames of 0.25 s are 2 s, which leaves 3 of the 5.
    testsupport::StepFrames(4 * 2, 0.25);
    EXPECT_EQ(TextOf(ad->countdownText), "Reward in 3 s");
    EXPECT_EQ(coins, 0);
    // Twelve more frames make up the remaining 3 s.
    testsupport::StepFrames(4 * 3, 0.25);
    EXPECT_EQ(coins, 1) << "paid at the countdown's end";
    EXPECT_EQ(TextOf(ad->countdownText), "Reward earned");
    Tap(ad->closeButton.get());
    EXPECT_FALSE(Ad());
    // These frames would reveal a second payment on closing, and they let the next video load.
    testsupport::StepFrames(5);
    EXPECT_EQ(coins, 1);
    EXPECT_TRUE(AdManager::Instance().IsRewardVideoReady()) << "asked for again after the close";
}

TEST_P(UISimulatedAdTest, ClosedEarlyByTheButtonOrTheBackKeyNothingIsPaid) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        int coins = 0;
        // On the second pass this lets the video requested after the first close arrive.
        testsupport::StepFrames(5);
        ASSERT_TRUE(AdManager::Instance().IsRewardVideoReady());
        AdManager::Instance().ShowRewardVideo([&] { ++coins; });
        ASSERT_TRUE(Ad());
        testsupport::StepFrames(4 * 2, 0.25);
        if (backKey)
            QVSdk::UIManager::Instance()->CloseTop();
        else
            Tap(Ad()->closeButton.get());
        EXPECT_FALSE(Ad());
        // Ten seconds is well past the 3 left on the countdown, so one still running behind the
        // closed view would pay here.
        testsupport::StepFrames(4 * 10, 0.25);
        EXPECT_EQ(coins, 0);
    }
}

TEST_P(UISimulatedAdTest, TheBannerIsAStripAtTheBottomAndATapIsAClick) {
    AdManager::Instance().ShowBanner();
    auto* banner = QVSdk::UIManager::GetTView<UISimulatedBanner>();
    ASSERT_TRUE(banner && banner->isActived);
    const auto strip = platform::RectTransformUtility::RectToScreenSpace(*banner->stripTrans, nullptr);
    const float width = Landscape() ? 1920 : 1080, height = Landscape() ? 1080 : 1920;
    EXPECT_NEAR(strip.h, UISimulatedBanner::StripHeight(width, height), 1);
    // Landscape: 1920 x 50 / 320 is 300, cut to 15 % of 1080, which is 162. Portrait: 1080 x 50 /
    // 320 is 168.75, below its limit of 288.
    EXPECT_NEAR(strip.h, Landscape() ? 162 : 168.75, 1) << "width x 50 / 320, at most 15 % of the height";
    EXPECT_NEAR(strip.w, width, 1);
    Tap(&banner->stripTrans->gameObject());
    int clicks = 0;
    for (const auto& e : ServiceJournal::Entries()) clicks += e.call == "clicked";
    EXPECT_EQ(clicks, 1);
    AdManager::Instance().HideBanner();
    // The view outlives hiding and merely turns inactive, so the pointer taken above is still
    // used.
    EXPECT_FALSE(banner->isActived);
}

TEST_P(UISimulatedAdTest, Pictures) {
    Picture([] { AdManager::Instance().ShowInterstitial(); }, "Interstitial");
    // Each full-screen ad is closed before the next picture, or it would cover what follows.
    QVSdk::UIManager::Instance()->CloseTop();
    testsupport::StepFrames(3);
    Picture(
        [] {
            AdManager::Instance().ShowRewardVideo([] {});
            // Two seconds in, the picture shows the countdown at 3 s.
            testsupport::StepFrames(4 * 2, 0.25);
        },
        "RewardedVideoCountdown");
    QVSdk::UIManager::Instance()->CloseTop();
    Picture([] { AdManager::Instance().ShowBanner(); }, "Banner");
}

// Runs each test with false and true, and names the runs Portrait and Landscape instead of by
// index.
INSTANTIATE_TEST_SUITE_P(Orientations, UISimulatedAdTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
