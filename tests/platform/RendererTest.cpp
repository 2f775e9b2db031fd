/*
 * Draws small scenes of coloured boxes offscreen and checks single pixels, and checks that a frame
 * is drawn after a change and skipped otherwise. The canvas reference size equals the 200 x 100
 * target, so layout units are pixels and box coordinates can be read straight off the picture.
 * RenderFrame's result tells whether it drew, and drawnFrames counts those draws.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "BoxScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"

using namespace platform;

namespace {

// A 200 x 100 screen with a canvas of the same size in layout units.
struct RenderFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    std::unique_ptr<Renderer> renderer;
    Canvas* canvas = nullptr;
    void SetUp() override {
        renderer = Renderer::CreateOffscreen(200, 100);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use
        // renderer unchecked.
        ASSERT_TRUE(renderer);
        renderer->clearColor = Color::Black();
        auto* obj = World::Instance().CreateObject("Canvas");
        canvas = obj->AddComponent<Canvas>();
        canvas->referenceResolution = {200, 100};
    }
    void TearDown() override {
        World::Reset();
        renderer.reset();
        Screen::Reset();
    }
    Image* Box(SceneObject* parent, Vec2 pos, Vec2 size, Color c) {
        return boxscene::Box(parent, pos, size, c);
    }
    // Pixel at layout point (x, y), y up.
    uint32_t At(int x, int y) { return boxscene::At(*renderer, x, y); }
};

// Red covers x 10 to 60 and y 10 to 40, blue x 40 to 90 and y 20 to 50, so (45, 25) lies in both.
// With y pointing down red would show at (15, 80), so the black pixel there checks the direction.
TEST_F(RenderFixture, DrawsImagesWithYUpAndChildrenOverParents) {
    Box(&canvas->gameObject(), {10, 10}, {50, 30}, {1, 0, 0, 1});
    auto* front = Box(&canvas->gameObject(), {40, 20}, {50, 30}, {0, 0, 1, 1});
    (void)front;
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(At(15, 15), 0xff0000u);
    EXPECT_EQ(At(45, 25), 0x0000ffu);  // the later sibling is in front
    EXPECT_EQ(At(15, 80), 0x000000u);
}

TEST_F(RenderFixture, TheMainCameraClearsWithItsBackground) {
    renderer->RenderFrame();
    EXPECT_EQ(At(100, 50), 0x000000u);
    auto* cam = World::Instance().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    // The canvas is unchanged; the new camera alone must make this frame a redraw.
    EXPECT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(At(100, 50), 0x0000ffu);
}

TEST_F(RenderFixture, AnUnchangedFrameIsNotDrawnAgain) {
    auto* img = Box(&canvas->gameObject(), {10, 10}, {50, 30}, {1, 0, 0, 1});
    EXPECT_TRUE(renderer->RenderFrame());
    EXPECT_FALSE(renderer->RenderFrame());
    EXPECT_EQ(renderer->drawnFrames(), 1u);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The rows build on each other and must keep this order: activation needs the box deactivated
    // before it, and moving img to the end changes something because the row before added a second
    // sibling.
    const Change changes[] = {
        {"colour",
         [&] {
             img->color = {0, 1, 0, 1};
         }},
        {"position",
         [&] {
             img->rectTransform().SetAnchoredPosition({12, 10});
         }},
        {"deactivation", [&] { img->gameObject().SetActive(false); }},
        {"activation", [&] { img->gameObject().SetActive(true); }},
        {"order",
         [&] {
             Box(&canvas->gameObject(), {0, 0}, {5, 5}, {1, 1, 1, 1});
         }},
        {"sibling order", [&] { img->gameObject().SetAsLastSibling(); }},
    };
    for (const auto& c : changes) {
        c.apply();
        EXPECT_TRUE(renderer->RenderFrame()) << c.what;
        EXPECT_FALSE(renderer->RenderFrame()) << c.what;
    }
    // Passing true draws even though nothing changed since the last frame.
    EXPECT_TRUE(renderer->RenderFrame(true));
}

TEST_F(RenderFixture, TheFrameLoopDrawsOnlyWhenSomethingChanged) {
    // The lambda uses the fixture's renderer, so the hook is removed before TearDown drops it.
    auto hook = World::Instance().AddHook(World::Stage::Render, [&] { renderer->RenderFrame(); });
    auto* img = Box(&canvas->gameObject(), {10, 10}, {50, 30}, {1, 0, 0, 1});
    testsupport::StepFrames(10);
    EXPECT_EQ(renderer->drawnFrames(), 1u);
    img->color.a = 0.5f;
    testsupport::StepFrames(10);
    EXPECT_EQ(renderer->drawnFrames(), 2u);
    World::Instance().RemoveHook(hook);
}

TEST_F(RenderFixture, MasksClipAndGroupsFade) {
    auto* maskObj = canvas->gameObject().AddChild("Mask");
    maskObj->AddComponent<RectMask>();
    auto& mrt = RectTransform::Of(*maskObj);
    // Anchors and pivot at zero make the mask span (0, 0) to (50, 50). The green box runs from x
    // 20 to 120, so (70, 30) lies in the box but outside the mask.
    mrt.SetAnchors({0, 0}, {0, 0});
    mrt.SetPivot({0, 0});
    mrt.SetAnchoredPosition({0, 0});
    mrt.SetSizeDelta({50, 50});
    // A child that pokes out of the mask.
    auto* inner = Box(maskObj, {20, 20}, {100, 20}, {0, 1, 0, 1});
    (void)inner;
    auto* groupObj = canvas->gameObject().AddChild("Group");
    auto* group = groupObj->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Box(groupObj, {150, 50}, {20, 20}, {1, 1, 1, 1});
    renderer->RenderFrame();
    EXPECT_EQ(At(30, 30), 0x00ff00u);
    EXPECT_EQ(At(70, 30), 0x000000u);  // clipped
    const uint32_t half = At(160, 60);
    // White at half alpha over black is 127.5 of 255; the tolerance allows rounding either way.
    EXPECT_NEAR(static_cast<int>(half & 0xff), 128, 2);
}

}  // namespace
