/*
 * Runs tweens on rectangles, images, texts and canvas groups and reads the targets back after a
 * set number of frames. Fifteen frames make half of a 0.5 second tween, so a frame counts as 1/60
 * second, and the other frame counts follow from that. Card sits under a moved and doubled parent,
 * so mixing up local and world space shows in the numbers. Halfway values get a tolerance, while
 * end values are compared exactly where a tween must land on its target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"

using namespace platform;
using testsupport::StepFrames;

namespace {

class RectTweensTest : public ::testing::Test {
protected:
    RectTweensTest() {
        // A parent moved and scaled, so local, world and anchored positions all differ.
        parent = &RectTransform::Of(*World::Instance().CreateObject("Parent"));
        parent->SetLocalPosition({100, 50, 0});
        parent->SetLocalScale({2, 2, 1});
        auto* o = World::Instance().CreateObject("Card", &parent->gameObject());
        rect = &RectTransform::Of(*o);
    }
    // Members are initialised before the constructor body runs, so the guard is in place when the
    // body creates the first object.
    testsupport::WorldFixtureGuard guard;
    RectTransform* parent = nullptr;
    RectTransform* rect = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(RectTweensTest, MovesScalesAndTurnsEndExactly) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> setUp;
        std::function<Tween&(RectTransform&)> start;
        std::function<Vec3(RectTransform&)> read;
        Vec3 midway;  // after half the time, linear easing
        Vec3 end;
    };
    const std::vector<Case> cases = {
        {"local position",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& {
             return Tweens::MoveLocal(r, {10, -20, 1}, 0.5f);
         },
         [](RectTransform& r) { return r.localPosition(); },
         {5, -10, 0.5f},
         {10, -20, 1}},
        {"local y only keeps x",
         [](RectTransform& r) {
             r.SetLocalPosition({7, 0, 0});
         },
         [](RectTransform& r) -> Tween& { return Tweens::MoveLocalY(r, 30, 0.5f); },
         [](RectTransform& r) { return r.localPosition(); },
         {7, 15, 0},
         {7, 30, 0}},
        {"world position through a scaled parent",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& {
             // The rect starts at the parent's position (100, 50, 0); 20 world units are 10 local
             // ones under the scale of 2.
             return Tweens::Move(r, {120, 50, 0}, 0.5f);
         },
         [](RectTransform& r) { return r.position(); },
         {110, 50, 0},
         {120, 50, 0}},
        {"world x only",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& { return Tweens::MoveX(r, 80, 0.5f); },
         [](RectTransform& r) { return r.position(); },
         {90, 50, 0},
         {80, 50, 0}},
        {"anchored position",
         [](RectTransform& r) {
             r.SetAnchors({0, 0}, {0, 0});
         },
         [](RectTransform& r) -> Tween& {
             return Tweens::MoveAnchored(r, {40, 60}, 0.5f);
         },
         [](RectTransform& r) { return Vec3(r.anchoredPosition()); },
         {20, 30, 0},
         {40, 60, 0}},
        {"uniform scale from nothing",
         [](RectTransform& r) {
             r.SetLocalScale({0, 0, 0});
         },
         [](RectTransform& r) -> Tween& { return Tweens::Scale(r, 1.0f, 0.5f); },
         [](RectTransform& r) { return r.localScale(); },
         {0.5f, 0.5f, 0.5f},
         {1, 1, 1}},
        {"turn to, the short way round",
         [](RectTransform& r) {
             // The short way from 350 is up 40 degrees, so halfway reads 370 rather than 190. The
             // end reads 30, the value asked for, not 390.
             r.SetLocalEulerAngles({0, 0, 350});
         },
         [](RectTransform& r) -> Tween& {
             return Tweens::RotateTo(r, {0, 0, 30}, 0.5f);
         },
         [](RectTransform& r) { return r.localEulerAngles(); },
         {0, 0, 370},
         {0, 0, 30}},
        {"turn by more than a full turn",
         [](RectTransform& r) {
             // Angles are not wrapped: 10 + 720 = 730 at the end and 10 + 360 = 370 halfway.
             r.SetLocalEulerAngles({0, 10, 0});
         },
         [](RectTransform& r) -> Tween& {
             return Tweens::RotateBy(r, {0, 720, 0}, 0.5f);
         },
         [](RectTransform& r) { return r.localEulerAngles(); },
         {0, 370, 0},
         {0, 730, 0}},
        {"jump: twice, 10 high",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& {
             // Two hops share the time, so halfway falls on the landing between them: x is 20 and
             // y is back at 0.
             return Tweens::JumpLocal(r, {40, 0, 0}, 10, 2, 0.5f);
         },
         [](RectTransform& r) { return r.localPosition(); },
         {20, 0, 0},
         {40, 0, 0}},
        {"linear path",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& {
             // From the start at zero there are four legs of 10 units, so half of the 40 ends on
             // the second waypoint.
             return Tweens::PathLocal(r, {{10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}}, 0.5f);
         },
         [](RectTransform& r) { return r.localPosition(); },
         {10, 10, 0},
         {20, 20, 0}},
        {"curved path passes its waypoints",
         [](RectTransform&) {},
         [](RectTransform& r) -> Tween& {
             return Tweens::PathLocal(r, {{10, 10, 0}, {20, 0, 0}}, 0.5f, PathType::CatmullRom);
         },
         [](RectTransform& r) { return r.localPosition(); },
         {10, 10, 0},
         {20, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One rect serves the whole table, so position, scale, angles and anchors are set again
        // before setUp adds the row's own start state.
        rect->SetLocalPosition({});
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalEulerAngles({});
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        c.setUp(*rect);
        // The callback refers to this loop variable, so the tween has to finish within the row;
        // the 30 frames below cover its 0.5 seconds.
        int done = 0;
        c.start(*rect).SetEase(Ease::Linear).OnComplete([&] { ++done; });
        StepFrames(15);
        ExpectNear(c.read(*rect), c.midway, 0.05f);
        StepFrames(15);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(c.read(*rect), c.end);
    }
}

TEST_F(RectTweensTest, JumpRisesByItsPowerMidHop) {
    // The 0.4 seconds are 24 frames, 12 per hop, so the first peak comes at frame 6, when x has
    // gone a quarter of 40.
    Tweens::JumpLocal(*rect, {40, 0, 0}, 10, 2, 0.4f).SetEase(Ease::Linear);
    StepFrames(6);  // a quarter of the time: the top of the first hop
    EXPECT_NEAR(rect->localPosition().y, 10, 1e-3);
    EXPECT_NEAR(rect->localPosition().x, 10, 1e-3);
}

// The x tween ends at frame 12, the y tween at frame 18. Each must write its own axis alone, or
// the longer one would overwrite the x already reached.
TEST_F(RectTweensTest, TweensOfDifferentAxesCombine) {
    Tweens::MoveLocalX(*rect, 10, 0.2f);
    Tweens::MoveLocalY(*rect, -10, 0.3f);
    StepFrames(18);
    EXPECT_EQ(rect->localPosition(), (Vec3{10, -10, 0}));
}

TEST_F(RectTweensTest, TweensTargetTheirRectangleAndDieWithIt) {
    auto& other = RectTransform::Of(*World::Instance().CreateObject("Other"));
    Tweens::MoveLocal(*rect, {10, 0, 0}, 1.0f);
    Tweens::Scale(*rect, 2.0f, 1.0f);
    Tweens::MoveLocal(other, {10, 0, 0}, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(rect));
    // Killing with completion writes the end values at once and returns how many tweens it
    // stopped: the move and the scale, but not the one on other.
    EXPECT_EQ(Tweens::KillTarget(rect, true), 2);
    EXPECT_EQ(rect->localPosition(), (Vec3{10, 0, 0}));
    EXPECT_EQ(rect->localScale(), (Vec3{2, 2, 2}));

    Tweens::MoveLocal(*rect, {50, 0, 0}, 1.0f);
    StepFrames(2);
    // Destroying the parent takes Card along, and Card's running tween ends without a kill call.
    World::Instance().Destroy(&parent->gameObject());
    StepFrames(2);
    EXPECT_FALSE(Tweens::IsTweening(rect));
    // Completing after the object is gone writes nothing.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    StepFrames(60);
    EXPECT_EQ(other.localPosition(), (Vec3{10, 0, 0}));
}

TEST_F(RectTweensTest, WidgetFadesColoursAndFills) {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->color = {1, 0, 0, 1};
    image->SetFillAmount(0);
    // Both tweens run on one image at the same time. Fade changes alpha alone, so red must still
    // be 1 halfway.
    Tweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fill(*image, 1.0f, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3);
    EXPECT_EQ(image->color.r, 1);
    StepFrames(15);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(image->fillAmount(), 1);
    Tweens::ColorTo(*image, {0, 0, 1, 1}, 0.2f);
    StepFrames(12);
    EXPECT_EQ(image->color, (Color{0, 0, 1, 1}));
    // Finished tweens no longer count as running, so there is nothing to kill.
    EXPECT_EQ(Tweens::KillTarget(image), 0);
}

TEST_F(RectTweensTest, TextAndCanvasGroupFade) {
    auto* text = rect->gameObject().AddComponent<Text>();
    auto* group = parent->gameObject().AddComponent<CanvasGroup>();
    // No ease is set here, so the text is checked at the end, where the curve no longer matters.
    Tweens::Fade(*text, 0.25f, 0.5f);
    Tweens::Fade(*group, 0.0f, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    StepFrames(15);
    EXPECT_EQ(text->color.a, 0.25f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(Tweens::IsTweening(group));
}

// The sequence lasts 0.4 seconds, 24 frames: two moves side by side, then a third. Card is
// destroyed after 3 frames, yet the joined move on keeper must reach its end and the completion
// must still come exactly once, so parts without a target may not block the rest.
TEST_F(RectTweensTest, SequenceGoesOnWhenThePartsObjectIsDestroyed) {
    auto& keeper = RectTransform::Of(*World::Instance().CreateObject("Keeper"));
    int done = 0;
    auto& seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocal(*rect, {0, 100, 0}, 0.2f))
        .Join(Tweens::MoveLocal(keeper, {0, 50, 0}, 0.2f))
        .Append(Tweens::MoveLocal(*rect, {10, 10, 0}, 0.2f))
        .OnComplete([&] { ++done; });
    StepFrames(3);
    World::Instance().Destroy(&rect->gameObject());
    StepFrames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(keeper.localPosition(), (Vec3{0, 50, 0}));
}
