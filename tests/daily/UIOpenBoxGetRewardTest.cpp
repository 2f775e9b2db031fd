/*
 * Checks that a prize is paid into the player's counts and that the prize screen then plays it out
 * correctly. The grant cases call PrizeGrant::Grant alone and compare the counts and the request
 * afterwards. The screen cases go through GrantAndShow, then step a fixed 60-frames-per-second
 * clock and read the view at chosen frames: chest clip, 0.7 s icon flight, count-up with its "+N"
 * clip, close. The expected numbers rest on StartingProps having put the counts at known values in
 * a running world before the prize is granted. A last pair of cases compares one mid-flight frame
 * with a stored picture in both orientations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cardtable/ShareData.h"
#include "daily/PrizeGrant.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/res/Resources.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "support/Frames.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using Request = UIOpenBoxGetReward::UIOpenBoxGetRewardData;

namespace {

// The player's prop counts set to known values in the running world's records.
struct StartingProps {
    static constexpr int32_t kStart[4] = {5, 7, 9, 20};  // wands, hints, undos, coins
    StartingProps() {
        // Adds the difference to the target, so the result doesn't depend on what the records
        // held: a count of 12 wands gets -7 and ends at 5. The effect lives in the records and not
        // in this object, which is why a temporary is enough to set them.
        for (int k = 0; k < 4; ++k) DogGameDataManager::Instance().AddPrize(Kind(k), kStart[k] - count(k));
    }
    static AwardType Kind(int k) { return static_cast<AwardType>(k); }
    static int32_t count(int k) { return DogGameDataManager::Instance().PrizeCount(Kind(k)); }
    static bool Unchanged() {
        for (int k = 0; k < 4; ++k)
            if (count(k) != kStart[k]) return false;
        return true;
    }
};

// ---- the grant step ----

struct GrantCase {
    // Also the suffix of the generated test name, so it must be unique and purely alphanumeric.
    const char* name;
    DailyAwardStruct prize;
    int32_t numberShown;  // the request's Number afterwards (99 = left as the opener had it)
    int kind;             // the count that changes, -1 none
    // Expected value of the count at index kind; not looked at when kind is -1, since no index
    // equals that.
    int32_t after;
};

class PrizeGrantTest : public ::testing::TestWithParam<GrantCase> {};

TEST_P(PrizeGrantTest, PaysThePrizeAndFillsTheRequestWithTheCountBefore) {
    const GrantCase c = GetParam();
    testsupport::WorldFixtureGuard world;
    platform::PrefStore::Instance().Reset();
    StartingProps inventory;
    // Filled with values no case expects, so a field that Grant writes can be told from one it
    // leaves alone: RewardType and AddNumber must lose their 9, while BoxType must keep its 1.
    Request request{.RewardType = 9, .AddNumber = 9, .Number = 99, .BoxType = 1};
    PrizeGrant::Grant(c.prize, request);
    EXPECT_EQ(request.RewardType, static_cast<int32_t>(c.prize.awardType));
    EXPECT_EQ(request.AddNumber, c.prize.number);
    // The count before the grant, which the screen later counts up from: two wands on top of 5
    // give Number 5 here and a stored count of 7 below.
    EXPECT_EQ(request.Number, c.numberShown);
    EXPECT_EQ(request.BoxType, 1) << "the look is the opener's";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(inventory.count(k), k == c.kind ? c.after : StartingProps::kStart[k]) << "count " << k;
}

// The last two rows cover kinds without a count, None and a value outside the four. The request
// still takes their kind and amount, but Number stays 99 and no count moves.
INSTANTIATE_TEST_SUITE_P(Kinds, PrizeGrantTest,
                         ::testing::Values(GrantCase{"Wand", {AwardType::Magic, 2}, 5, 0, 7},
                                           GrantCase{"Hint", {AwardType::Hint, 3}, 7, 1, 10},
                                           GrantCase{"Undo", {AwardType::Undo, 5}, 9, 2, 14},
                                           GrantCase{"Coins", {AwardType::Coin, 150}, 20, 3, 170},
                                           GrantCase{"None", {AwardType::None, 4}, 99, -1, 0},
                                           GrantCase{"Unknown", {static_cast<AwardType>(7), 4}, 99, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the prize screen on the fixed clock ----

int FramesFor(double seconds) {
    // Rounds up to the first frame at which the time has fully passed: 0.7 s is 42 frames, 0.9 s
    // is 54. The small subtraction keeps a product that lands a hair above a whole number from
    // costing an extra frame.
    return static_cast<int>(std::ceil(seconds * 60 - 1e-6));
}

class PrizeScreenTest : public ::testing::Test {
protected:
    PrizeScreenTest() {
        platform::PrefStore::Instance().Reset();
        platform::Time::Reset();
        LocalizationManager::SetLanguage("English");
        // Layout is brought up to date with the portrait size before the scene begins, because the
        // flight tests compare positions taken from it.
        scene.canvas->referenceResolution = {1080, 1920};
        scene.canvas->UpdateLayout();
        scene.Begin();
        StartingProps{};  // after the store's reset, which would drop the coins
    }
    ~PrizeScreenTest() override { platform::PrefStore::Instance().Reset(); }

    UIOpenBoxGetReward* Show(DailyAwardStruct prize, int32_t look) {
        auto* view = PrizeGrant::GrantAndShow(prize, look, request);
        // A null view is recorded as a failure but still returned, so callers assert on it before
        // using it.
        EXPECT_NE(view, nullptr);
        return view;
    }
    static bool Active(const platform::Handle<platform::SceneObject>& o) {
        // Looks through the parents too, so an object that is switched on under a hidden parent
        // counts as not active. Shown below reads just the object's own switch, which tells which
        // icon was picked even while its parent is hidden.
        return o && o->activeInHierarchy();
    }
    // A missing text gives "?", which matches no expected string, so the comparison fails instead
    // of the test crashing.
    static std::string TextOf(const platform::Handle<platform::Text>& t) { return t ? t->text() : "?"; }
    static std::vector<bool> Shown(const std::vector<platform::Handle<platform::SceneObject>>& list) {
        std::vector<bool> out;
        for (auto& o : list) out.push_back(o && o->activeSelf());
        return out;
    }
    static platform::RectTransform& Flyer(UIOpenBoxGetReward& v) {
        return platform::RectTransform::Of(*v.TweenPropertyImg);
    }
    static bool Chest(UIOpenBoxGetReward& v) { return v.BoxOpenAnimator->gameObject().activeInHierarchy(); }
    // Measured in the screen plane; z is ignored.
    static double Distance(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    testsupport::ScreenScene scene;
    Request request;  // the opener's, reused for every show
};

TEST_F(PrizeScreenTest, CoinsOverTheBalanceRunChestFlightCountAndClose) {
    auto* v = Show({AwardType::Coin, 150}, 2);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetUIType(), QVSdk::UIType::PopUp);
    const double chest = UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), "BaoXiang_mu");
    const double plus = UIOpenBoxGetReward::ReturnAnimationTimer(v->AddNumberAnimation.get(),
                                                                 UIOpenBoxGetReward::kAddNumberClip);
    // An unknown clip has length 0, which would collapse the timeline below and make the frame
    // before opening negative. These bounds stop the test first.
    ASSERT_GT(chest, 0.5);
    ASSERT_GT(plus, 0.3);
    // Absolute frame numbers since the show. With the 0.9 s number clip, landing comes 42 frames
    // after the chest is done and closing another 54 after that.
    const int opened = FramesFor(chest), landed = opened + FramesFor(0.7), closed = landed + FramesFor(plus);

    // Frames stepped since the show.
    int stepped = 0;
    // Takes an absolute frame and steps just the difference, so calls must go forward in time.
    auto stepTo = [&](int frame) {
        testsupport::StepFrames(frame - stepped);
        stepped = frame;
    };
    stepTo(1);
    // The balance before the prize stays on display until the icon lands.
    EXPECT_EQ(TextOf(v->NumberTxt), "20");
    EXPECT_EQ(TextOf(v->AddNumberTxt), "+150");
    EXPECT_EQ(v->BoxOpenAnimator->currentState(), "BaoXiang_mu");
    EXPECT_EQ(Shown(v->BoxDaojuImgs), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Shown(v->PropertyIconImgs), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(TextOf(v->BoxDaojuTxts[3]), "x150");
    EXPECT_EQ(TextOf(v->TweenPropertyIconTxts[3]), "x150");

    stepTo(opened - 1);
    EXPECT_TRUE(Chest(*v)) << "the chest plays its whole clip";
    EXPECT_FALSE(Active(v->TweenPropertyImg));
    stepTo(opened);
    EXPECT_FALSE(Chest(*v));
    ASSERT_TRUE(Active(v->TweenPropertyImg));
    // The flight runs from the prize in the chest to the icon beside the count. Both ends are read
    // from the live layout, so the check holds no fixed coordinates.
    const platform::Vec3 start = platform::RectTransform::Of(*v->BoxDaojuImg).position();
    const platform::Vec3 end = platform::RectTransform::Of(*v->PropertyIconImg).position();
    EXPECT_LT(Distance(Flyer(*v).position(), start), 1.0);
    EXPECT_FLOAT_EQ(Flyer(*v).localScale().x, 1.0f);

    // Halfway, 21 of 42 frames. A linear shrink from 1 to 0.67 would give 0.835 here, but the test
    // asks just for a value between the ends and so leaves the easing free.
    stepTo(opened + FramesFor(0.35));
    const float midScale = Flyer(*v).localScale().x;
    EXPECT_GT(midScale, 0.67f);
    EXPECT_LT(midScale, 1.0f);
    EXPECT_GT(Distance(Flyer(*v).position(), start), 10.0);
    EXPECT_GT(Distance(Flyer(*v).position(), end), 10.0);
    EXPECT_EQ(TextOf(v->NumberTxt), "20");

    stepTo(landed - 1);
    EXPECT_TRUE(Active(v->TweenPropertyImg)) << "still flying a frame before it lands";
    EXPECT_FALSE(Active(v->ParticleSystemGo));
    // Landing does several things in the same frame: the flyer disappears at its target, the count
    // jumps from 20 to 170, and the particles and the "+150" clip start.
    stepTo(landed);
    EXPECT_FALSE(Active(v->TweenPropertyImg));
    EXPECT_LT(Distance(Flyer(*v).position(), end), 1.0);
    EXPECT_NEAR(Flyer(*v).localScale().x, 0.67f, 1e-4);
    EXPECT_EQ(TextOf(v->NumberTxt), "170");
    EXPECT_TRUE(Active(v->ParticleSystemGo));
    EXPECT_TRUE(v->AddNumberAnimation->IsPlaying(UIOpenBoxGetReward::kAddNumberClip));

    stepTo(closed - 1);
    EXPECT_TRUE(v->gameObject().activeSelf());
    stepTo(closed);
    EXPECT_FALSE(v->gameObject().activeSelf());
    EXPECT_FALSE(v->IsAnimating());
}

TEST_F(PrizeScreenTest, EachLookPlaysItsOwnChestAndOtherLooksFlyAtOnce) {
    struct Case {
        int32_t look;
        const char* state;
    };
    // Looks 3 and -1 sit just outside the range 0 to 2 on either side, and both must skip the
    // chest.
    for (Case c : {Case{0, "BaoXiang_jin"}, Case{1, "BaoXiang_yin"}, Case{2, "BaoXiang_mu"}, Case{3, ""},
                   Case{-1, ""}}) {
        SCOPED_TRACE(c.look);
        auto* v = Show({AwardType::Hint, 2}, c.look);
        ASSERT_TRUE(v);
        testsupport::StepFrames(1);
        if (*c.state) {
            EXPECT_EQ(v->BoxOpenAnimator->currentState(), c.state);
            EXPECT_TRUE(Chest(*v));
            EXPECT_GT(UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), c.state), 0.5);
        } else {
            EXPECT_FALSE(Chest(*v)) << "no chest clip: the icon flies at once";
            EXPECT_TRUE(Active(v->TweenPropertyImg));
        }
        // Ends the display part-way, so the next look starts from a hidden view.
        v->Hide();
    }
}

TEST_F(PrizeScreenTest, AKindOutsideThePicturesShowsNoneButTheNumbers) {
    // None leaves Number as the opener set it, so the screen counts from this 40 up to 43 although
    // no stored count changes.
    request.Number = 40;
    auto* v = Show({AwardType::None, 3}, 3);
    ASSERT_TRUE(v);
    testsupport::StepFrames(1);
    EXPECT_EQ(Shown(v->BoxDaojuImgs), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Shown(v->PropertyIconImgs), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Shown(v->TweenPropertyImgs), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(TextOf(v->NumberTxt), "40");
    EXPECT_EQ(TextOf(v->AddNumberTxt), "+3");
    testsupport::StepFrames(FramesFor(0.7));
    EXPECT_EQ(TextOf(v->NumberTxt), "43");
    EXPECT_TRUE(StartingProps::Unchanged());
}

TEST_F(PrizeScreenTest, HiddenMidFlightStopsWhereItIsAndTheNextShowStartsFromTheChest) {
    auto* v = Show({AwardType::Coin, 150}, 2);
    ASSERT_TRUE(v);
    const int opened =
        FramesFor(UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), "BaoXiang_mu"));
    // 20 frames into a flight of 42, so the close falls in mid-air.
    testsupport::StepFrames(opened + 20);
    ASSERT_TRUE(Active(v->TweenPropertyImg));
    const platform::Vec3 stoppedAt = Flyer(*v).position();
    const float stoppedScale = Flyer(*v).localScale().x;
    scene.manager->Close<UIOpenBoxGetReward>();
    EXPECT_FALSE(v->gameObject().activeSelf());
    EXPECT_FALSE(v->IsAnimating());
    // More than the 22 frames the flight had left, so a tween that survived the close would show
    // up as movement.
    testsupport::StepFrames(60);
    EXPECT_LT(Distance(Flyer(*v).position(), stoppedAt), 1e-3);
    EXPECT_FLOAT_EQ(Flyer(*v).localScale().x, stoppedScale);

    auto* again = Show({AwardType::Magic, 1}, 2);
    // The same view is used again, so whatever the first show left in it could leak into this one.
    ASSERT_EQ(again, v);
    testsupport::StepFrames(1);
    EXPECT_TRUE(Chest(*v));
    EXPECT_EQ(v->BoxOpenAnimator->currentState(), "BaoXiang_mu");
    EXPECT_LT(v->BoxOpenAnimator->stateTime(), 0.05);
    EXPECT_FALSE(Active(v->TweenPropertyImg));
    EXPECT_EQ(TextOf(v->NumberTxt), "5");
    testsupport::StepFrames(opened - 1);
    ASSERT_TRUE(Active(v->TweenPropertyImg));
    EXPECT_FLOAT_EQ(Flyer(*v).localScale().x, 1.0f) << "a fresh flight, not the stopped one's shrink";
    // 1.5 s is longer than the 0.9 s number clip, so by then the view has counted from 5 to 6 and
    // closed itself.
    testsupport::StepFrames(FramesFor(0.7) + FramesFor(1.5));
    EXPECT_EQ(TextOf(v->NumberTxt), "6");
    EXPECT_FALSE(v->gameObject().activeSelf());
}

TEST_F(PrizeScreenTest, AnOpenerRefillingItsRequestMidShowChangesNothingOnScreen) {
    auto* v = Show({AwardType::Coin, 150}, 3);
    ASSERT_TRUE(v);
    // A display still reading the opener's request would end at 1001. The expected 170 is 20 + 150
    // from the values at show time, and the kept data still holds 20 after the text has moved on.
    request = Request{.RewardType = 0, .AddNumber = 1, .Number = 1000, .BoxType = 0};
    testsupport::StepFrames(1 + FramesFor(0.7));
    EXPECT_EQ(TextOf(v->NumberTxt), "170");
    ASSERT_TRUE(v->shownData());
    EXPECT_EQ(v->shownData()->Number, 20);
}

TEST_F(PrizeScreenTest, AShowWithoutARequestClosesAtOnceEvenOverARunningDisplay) {
    auto* v = scene.manager->Show<UIOpenBoxGetReward>(7);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->gameObject().activeSelf());
    EXPECT_FALSE(dynamic_cast<UIOpenBoxGetReward*>(v)->IsAnimating());

    auto* running = Show({AwardType::Coin, 150}, 3);
    ASSERT_TRUE(running);
    testsupport::StepFrames(5);
    ASSERT_TRUE(running->IsAnimating());
    // A bare show over a running one must stop it as well as close the view. The 60 frames stepped
    // below pass the landing at frame 42, where a live display would have changed the count to
    // 170.
    scene.manager->Show<UIOpenBoxGetReward>(7);
    EXPECT_FALSE(running->IsAnimating());
    EXPECT_FALSE(running->gameObject().activeSelf());
    const auto stoppedAt = Flyer(*running).position();
    testsupport::StepFrames(60);
    EXPECT_EQ(TextOf(running->NumberTxt), "20") << "the stopped display never counts up";
    EXPECT_LT(Distance(Flyer(*running).position(), stoppedAt), 1e-3);
}

TEST_F(PrizeScreenTest, ClipLengthsByNameAndZeroForNone) {
    auto* v = Show({AwardType::Coin, 1}, 2);
    ASSERT_TRUE(v);
    // The length is found by clip name, whichever chest is playing: look 2 is on screen while
    // another look's clip is measured. An unknown name or a null animator gives 0.
    EXPECT_NEAR(UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), "BaoXiang_jin"), 1.1, 1e-9);
    EXPECT_EQ(UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), "NoSuchClip"), 0);
    EXPECT_EQ(UIOpenBoxGetReward::ReturnAnimatorTimer(nullptr, "BaoXiang_jin"), 0);
    EXPECT_NEAR(UIOpenBoxGetReward::ReturnAnimationTimer(v->AddNumberAnimation.get(),
                                                         UIOpenBoxGetReward::kAddNumberClip),
                0.9, 1e-9);
    EXPECT_EQ(UIOpenBoxGetReward::ReturnAnimationTimer(v->AddNumberAnimation.get(), "NoSuchClip"), 0);
}

// ---- how it looks mid-flight ----

class PrizeScreenImageTest : public ::testing::TestWithParam<bool> {};

TEST_P(PrizeScreenImageTest, MidFlightMatchesItsReferencePicture) {
    const bool landscape = GetParam();
    const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                               : platform::ScreenOrientation::Portrait);
    // Cleared before the table size is set and again at the end, because these are shared statics
    // that would carry one orientation's size into the next case.
    ShareData::referenceScreenWidth = ShareData::referenceScreenHeight = 0;
    ShareData::SetGameTableSize(landscape ? MyOrientation::Landscape : MyOrientation::Portrait, 0, 0, 0, 0);
    LocalizationManager::SetLanguage("English");
    platform::Time::Reset();
    {
        testsupport::ScreenScene scene;
        StartingProps inventory;
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        auto* backdrop = scene.canvasObject->AddChild("Backdrop");
        // First among its siblings, so it is drawn behind the prize screen.
        backdrop->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        scene.Begin();
        scene.manager->ChangeUIOrientation(landscape);
        Request request;
        auto* v = PrizeGrant::GrantAndShow({AwardType::Coin, 150}, 1, request);
        ASSERT_TRUE(v);
        const double chest =
            UIOpenBoxGetReward::ReturnAnimatorTimer(v->BoxOpenAnimator.get(), "BaoXiang_yin");
        // Stops 6 frames into the 42-frame flight, with the chest gone and the icon near its
        // start. Since the clock was reset and steps are fixed, the same frame is drawn on each
        // run.
        testsupport::StepFrames(FramesFor(chest) + FramesFor(0.1));
        renderer->RenderFrame(true);
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(),
            std::filesystem::path(KLONDIKE_TEST_DATA) / "daily" / "screens" /
                (std::string("PrizeMidFlight-") + (landscape ? "Landscape" : "Portrait") + ".png"));
    }
    // Runs after the inner block has destroyed the scene, so no live view sees the orientation
    // change back.
    platform::Screen::Reset();
    ShareData::referenceScreenWidth = ShareData::referenceScreenHeight = 0;
}

INSTANTIATE_TEST_SUITE_P(Orientations, PrizeScreenImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
