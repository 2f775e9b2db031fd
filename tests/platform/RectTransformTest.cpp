/*
 * Checks how anchors, pivot, anchored position and size delta become a rect, a local position and
 * world corners, and how canvases scale, sort and map screen points. RectFixture hangs children
 * under a 400 x 200 parent, so expected numbers can be worked out from the parent's corners. The
 * canvas tests set the state they need and call UpdateLayout themselves, since no frames are
 * stepped. ConversionFixture runs its tests as an overlay and again through a camera and expects
 * the same pixels. Screen is shared state, so the fixtures reset it on teardown.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"

using namespace platform;

namespace {

struct RectFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    SceneObject* root = nullptr;
    RectTransform* parent = nullptr;
    void SetUp() override {
        Screen::Reset();
        root = World::Instance().CreateObject("Root");
        parent = &RectTransform::Of(*root);
        parent->SetSizeDelta({400, 200});
        parent->SetPivot({0.5f, 0.5f});
    }
    void TearDown() override { Screen::Reset(); }
    RectTransform& Child(const char* name = "Child") { return RectTransform::Of(*root->AddChild(name)); }
};

// Compares per component, so a failure names the axis that is off; the tolerance absorbs float
// rounding.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Size is anchor span times parent size plus size delta, the rect starts at minus pivot times
// size, and the local position is the anchor point plus the anchored position. Row two: (-200,
// -100) plus (5, 5) gives (-195, -95). Row four: 400 - 20 = 380 wide, so x starts at -190. In the
// last row the pivot (0, 1) picks the upper left corner (-200, 100).
TEST_F(RectFixture, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
    struct Case {
        Vec2 aMin, aMax, pivot, anchored, size;
        Rect rect;
        Vec2 local;
    };
    // Parent rectangle: 400 x 200 centred on its pivot, so it spans (-200, -100) to (200, 100).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0, 100, 50}, {-195, -95}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}, {200, 100}},
        // Stretched: the span of the anchors plus the size delta; the pivot places the reference point.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 30}, {0, 0, 400, 30}, {-200, -100}},
        {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, {0, -200, 400, 200}, {-200, 100}},
    };
    for (const auto& c : cases) {
        auto& rt = Child();
        rt.SetAnchors(c.aMin, c.aMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchored);
        rt.SetSizeDelta(c.size);
        EXPECT_EQ(rt.rect(), c.rect);
        EXPECT_EQ(rt.localPosition().xy(), c.local);
    }
}

// The anchored position is measured from the anchor point, here the corner (-200, -100): 10 + 200
// = 210 and 20 + 100 = 120. z passes through untouched.
TEST_F(RectFixture, SettingLocalPositionMovesTheAnchoredPosition) {
    auto& rt = Child();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetLocalPosition({10, 20, 3});
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{210, 120}));
    ExpectNear(rt.localPosition(), {10, 20, 3});
    // The anchored position stays when the parent grows: the child follows its corner.
    parent->SetSizeDelta({600, 200});
    // The corner moves from -200 to -300 while the anchored x stays 210, hence -90.
    ExpectNear(rt.localPosition(), {-90, 20, 3});
}

// Offset max is measured from the upper right anchor, so an inset there is negative. Width is 400
// - 10 - 30 = 360, height 200 - 20 - 40 = 140. Reading both offsets back shows that setting one
// leaves the other edge in place.
TEST_F(RectFixture, OffsetsAreCornerDistancesFromTheAnchors) {
    auto& rt = Child();
    rt.FillParent();
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.rect().w, 360.0f);
    EXPECT_EQ(rt.rect().h, 140.0f);
    EXPECT_EQ(rt.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -40}));
    auto c = rt.GetWorldCorners();
    ExpectNear(c[0], {-190, -80, 0});
    ExpectNear(c[2], {170, 60, 0});
}

TEST_F(RectFixture, WorldCornersFollowParentScaleRotationAndPosition) {
    parent->SetLocalPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    auto& rt = Child();
    rt.SetSizeDelta({10, 20});
    rt.SetAnchoredPosition({5, 0});
    auto c = rt.GetWorldCorners();
    // Rotated a quarter turn anticlockwise: local +x is world +y.
    ExpectNear(rt.position(), {1000, 510, 0});
    ExpectNear(c[0], {1020, 500, 0});  // lower left (-5, -10) -> (20, -10) scaled and turned
    ExpectNear(c[2], {980, 520, 0});
    EXPECT_NEAR(rt.eulerAngles().z, 90, 1e-4);
    EXPECT_EQ(rt.lossyScale(), (Vec3{2, 2, 1}));
}

// SetPosition has to undo the parent's translation, rotation and scale. A z scale of 0 has no
// inverse, so that axis must not spoil x and y.
TEST_F(RectFixture, WorldPositionRoundTripsThroughTheParent) {
    parent->SetLocalPosition({30, 40, 0});
    parent->SetLocalScale({0.5f, 0.5f, 0});  // a flat scale must still map points within the plane
    parent->SetLocalEulerAngles({0, 0, 30});
    auto& rt = Child();
    rt.SetPosition({100, -50, 0});
    ExpectNear(rt.position(), {100, -50, 0});
}

// Both squares reach 50 from their centres. At distance 100 they share just the edge x = 50; at
// (99, 50) they share an area 1 wide and 50 high.
TEST_F(RectFixture, OverlapNeedsMoreThanTouching) {
    auto& a = Child("A");
    auto& b = Child("B");
    a.SetSizeDelta({100, 100});
    b.SetSizeDelta({100, 100});
    b.SetAnchoredPosition({100, 0});
    EXPECT_FALSE(a.Overlaps(b));
    b.SetAnchoredPosition({99, 50});
    EXPECT_TRUE(a.Overlaps(b));
}

struct CanvasFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    void TearDown() override { Screen::Reset(); }
};

TEST_F(CanvasFixture, ScaleFactorMatchesWidthHeightBlendOrExpands) {
    struct Case {
        int w, h;
        Vec2 reference;
        float match;
        float scale;
        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
    };
    constexpr auto kExpand = ScreenMatchMode::Expand;
    const Case cases[] = {
        {1080, 1920, {1080, 1920}, 0, 1},
        {540, 960, {1080, 1920}, 0, 0.5f},
        {1080, 2400, {1080, 1920}, 0, 1},
        {1080, 2400, {1080, 1920}, 1, 1.25f},
        {1920, 1080, {1920, 1080}, 1, 1},
        {960, 1080, {1920, 1080}, 0.5f, 0.70710678f},
        // Expanding takes the tighter side whatever the match says: the reference area always fits.
        {1080, 2400, {1080, 1920}, 1, 1, kExpand},
        {960, 1080, {1920, 1080}, 1, 0.5f, kExpand},
        {1000, 1000, {1920, 1080}, 0, 1000.0f / 1920, kExpand},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        auto* obj = World::Instance().CreateObject("Canvas");
        auto* canvas = obj->AddComponent<Canvas>();
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        canvas->screenMatchMode = c.mode;
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        auto& rt = RectTransform::Of(*obj);
        // The rect is in layout units, so times the scale it must give back the screen: 1080 units
        // at 0.5 are 540 pixels.
        EXPECT_NEAR(rt.rect().w * c.scale, c.w, 1e-2);
        EXPECT_NEAR(rt.rect().h * c.scale, c.h, 1e-2);
        World::Instance().DestroyImmediate(obj);
    }
}

// Roots come back to front. b and c tie on the default order and keep creation order, a with 5
// comes last, and the nested canvas is left out because it is no root.
TEST_F(CanvasFixture, RootsDrawBySortOrderThenCreation) {
    auto* a = World::Instance().CreateObject("A")->AddComponent<Canvas>();
    auto* b = World::Instance().CreateObject("B")->AddComponent<Canvas>();
    auto* c = World::Instance().CreateObject("C")->AddComponent<Canvas>();
    a->sortingOrder = 5;
    auto* nested = c->gameObject().AddChild("Nested")->AddComponent<Canvas>();
    (void)nested;
    EXPECT_EQ(Canvas::Roots(), (std::vector<Canvas*>{b, c, a}));
    c->gameObject().SetActive(false);
    EXPECT_EQ(Canvas::Roots(), (std::vector<Canvas*>{b, a}));
    // A camera canvas sorted high still lies under the overlays.
    b->renderMode = RenderMode::ScreenSpaceCamera;
    b->sortingOrder = 100;
    EXPECT_EQ(Canvas::Roots(), (std::vector<Canvas*>{b, a}));
    a->renderMode = RenderMode::WorldSpace;
    EXPECT_EQ(Canvas::Roots(), (std::vector<Canvas*>{a, b}));
}

// Screen points through an overlay canvas and through a camera canvas.
struct ConversionFixture : ::testing::TestWithParam<bool> {
    testsupport::WorldFixtureGuard guard;
    Canvas* canvas = nullptr;
    // Stays null in the overlay run, which is also what canvas->camera() must return then.
    Camera* camera = nullptr;
    RectTransform* box = nullptr;
    void SetUp() override {
        // At this size the canvas scale is one half, which the arithmetic in ToScreen relies on.
        Screen::SetSize(540, 960);
        if (GetParam()) {
            auto* camObj = World::Instance().CreateObject("Main Camera");
            camObj->SetTag("MainCamera");
            camera = camObj->AddComponent<Camera>();
            camera->orthographicSize = 9.6f;
        }
        auto* obj = World::Instance().CreateObject("Canvas");
        canvas = obj->AddComponent<Canvas>();
        canvas->renderMode = GetParam() ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
        canvas->UpdateLayout();
        box = &RectTransform::Of(*obj->AddChild("Box"));
        box->SetSizeDelta({200, 100});
        box->SetAnchoredPosition({100, -200});
    }
    void TearDown() override { Screen::Reset(); }
    // Canvas (layout) point to screen pixels: the canvas is half size, centred.
    static Vec2 ToScreen(Vec2 layout) { return {270 + layout.x * 0.5f, 480 + layout.y * 0.5f}; }
};

// The box is centred on (100, -200), so layout point (150, -180), pixel (345, 390), is (50, 20) in
// its own space. The other way, its lower left corner (0, -250) lands on pixel (270, 355) and its
// 200 x 100 units halve to 100 x 50 pixels.
TEST_P(ConversionFixture, ScreenPointsMapToLocalPoints) {
    Camera* cam = canvas->camera();
    EXPECT_EQ(cam, camera);
    Vec2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, ToScreen({150, -180}), cam, local));
    EXPECT_NEAR(local.x, 50, 1e-2);
    EXPECT_NEAR(local.y, 20, 1e-2);
    const Rect s = RectTransformUtility::RectToScreenSpace(*box, cam);
    EXPECT_NEAR(s.x, ToScreen({0, -250}).x, 1e-2);
    EXPECT_NEAR(s.y, ToScreen({0, -250}).y, 1e-2);
    EXPECT_NEAR(s.w, 100, 1e-2);
    EXPECT_NEAR(s.h, 50, 1e-2);
    const Vec2 world = RectTransformUtility::WorldToScreenPoint(cam, box->position());
    EXPECT_NEAR(world.x, ToScreen({100, -200}).x, 1e-2);
}

// The missing points stay 5 pixels inside on the other axis, so just the edge under test can
// reject them.
TEST_P(ConversionFixture, ContainsIsInclusiveAndOnePixelOutsideIsOut) {
    Camera* cam = canvas->camera();
    const Rect s = RectTransformUtility::RectToScreenSpace(*box, cam);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {s.x, s.y}, cam));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {s.xMax(), s.yMax()}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {s.x - 1, s.y + 5}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {s.x + 5, s.yMax() + 1}, cam));
}

// A quarter turn about y lays the box's plane along the view direction, so the ray through a pixel
// has no single meeting point with it. The function reports that with false, which callers must
// check before using the output.
TEST_P(ConversionFixture, ARectangleSeenEdgeOnCannotMapAPoint) {
    box->SetLocalEulerAngles({0, 90, 0});
    Vec2 local;
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {270, 480}, canvas->camera(), local));
}

INSTANTIATE_TEST_SUITE_P(OverlayAndCamera, ConversionFixture, ::testing::Bool());

}  // namespace
