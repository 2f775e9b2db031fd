// A frame is built and drawn only when something that draws changed, and every such change shows on the
// very next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoxScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"

using namespace platform;

namespace {

// Written as 0xRRGGBB without an alpha byte, the form in which At returns a pixel, so the two
// compare directly.
constexpr uint32_t kBlack = 0x000000u;
constexpr uint32_t kRed = 0xff0000u;
constexpr uint32_t kBlue = 0x0000ffu;
constexpr uint32_t kGreen = 0x00ff00u;

// A 200 x 100 screen: a red box under a canvas group, a blue box overlapping it in front, a text below.
struct Scene {
    // Declared first, so it is destroyed last, after the renderer and the destructor body below.
    testsupport::WorldFixtureGuard guard;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(200, 100);
    SceneObject* group = nullptr;
    Image* red = nullptr;
    Image* blue = nullptr;
    Text* text = nullptr;

    Scene() {
        // A pixel that no box covers reads as kBlack, which the cases use as the sign that
        // something has gone.
        renderer->clearColor = Color::Black();
        auto* obj = World::Instance().CreateObject("Canvas");
        // The reference size equals the screen size, so one canvas unit is one pixel and the tests
        // can probe at layout coordinates.
        obj->AddComponent<Canvas>()->referenceResolution = {200, 100};
        group = obj->AddChild("Group");
        group->AddComponent<CanvasGroup>();
        // The group covers the whole canvas, so red's position inside the group is also its
        // position on the screen until the group moves.
        RectTransform::Of(*group).FillParent();
        // Red spans x 10 to 50 and blue x 40 to 80, both y 50 to 90. In the shared strip from 40
        // to 50 blue shows, because it hangs under the canvas as a later sibling of the group.
        red = Box(group, {10, 50}, {40, 40}, {1, 0, 0, 1});
        blue = Box(obj, {40, 50}, {40, 40}, {0, 0, 1, 1});
        auto* t = obj->AddChild("Text");
        text = t->AddComponent<Text>();
        text->SetText("Score 10");
        text->fontSize = 20;
        auto& rt = RectTransform::Of(*t);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({10, 5});
        rt.SetSizeDelta({180, 30});
    }
    // The world's objects go while the renderer still exists, then the renderer, then the screen
    // state, which is shared by the whole process and would otherwise reach the next scene.
    ~Scene() {
        World::Reset();
        renderer.reset();
        Screen::Reset();
    }
    static Image* Box(SceneObject* parent, Vec2 pos, Vec2 size, Color c) {
        return boxscene::Box(parent, pos, size, c);
    }
    uint32_t At(int x, int y) { return boxscene::At(*renderer, x, y); }
};

// Makes an 8 x 8 picture of one colour. The top byte of argb is alpha, so 0x00ffffff is white but
// fully transparent and lets the background show.
std::shared_ptr<Sprite> SolidSprite(uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return std::make_shared<Sprite>("solid", std::make_shared<Texture>(s), Rect{0, 0, 8, 8}, Vec2{0.5f, 0.5f},
                                    100);
}

TEST(DrawChangeTest, EachChangeIsDrawnOnTheNextFrame) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        // The pixel to probe, with its colour before and after the change. The point has to lie
        // where the change is visible.
        int x, y;
        uint32_t before, after;
    };
    // Most cases probe a box near its middle. The draw order case probes x 45, inside the overlap
    // of red and blue, since anywhere else the two orders look the same.
    const Case cases[] = {
        {"a colour field",
         [](Scene& s) {
             s.red->color = {0, 1, 0, 1};
         },
         30, 70, kRed, kGreen},
        {"a picture", [](Scene& s) { s.red->SetSprite(SolidSprite(0x00ffffffu)); }, 30, 70, kRed,
         kBlack},  // clear pixels
        {"the picture's fill",
         [](Scene& s) {
             // A filled image with an amount of 0 covers nothing, so the pixel falls back to the
             // background although the object stays active.
             s.red->type = Image::Type::Filled;
             s.red->SetFillAmount(0);
         },
         30, 70, kRed, kBlack},
        {"an active flag", [](Scene& s) { s.red->gameObject().SetActive(false); }, 30, 70, kRed, kBlack},
        {"an enabled flag", [](Scene& s) { s.blue->SetEnabled(false); }, 70, 70, kBlue, kBlack},
        {"a canvas group's alpha", [](Scene& s) { s.group->GetComponent<CanvasGroup>()->alpha = 0; }, 30, 70,
         kRed, kBlack},
        {"a move",
         [](Scene& s) {
             // This puts blue exactly over red, and being later in the draw order it hides red at
             // x 30.
             s.blue->rectTransform().SetAnchoredPosition({10, 50});
         },
         30, 70, kRed, kBlue},
        {"the draw order", [](Scene& s) { s.group->SetAsLastSibling(); }, 45, 70, kBlue, kRed},
        {"a new object",
         [](Scene& s) {
             Scene::Box(s.group, {150, 50}, {30, 30}, {0, 1, 0, 1});
         },
         160, 60, kBlack, kGreen},
        {"a destroyed object", [](Scene& s) { World::Instance().DestroyImmediate(&s.blue->gameObject()); },
         70, 70, kBlue, kBlack},
        {"the camera's background",
         [](Scene&) {
             // No box reaches (150, 90), so the pixel shows the background itself: the tagged
             // camera's green takes the place of the renderer's black clearColor.
             auto* cam = World::Instance().CreateObject("Main Camera");
             cam->SetTag("MainCamera");
             cam->AddComponent<Camera>()->backgroundColor = {0, 1, 0, 1};
         },
         150, 90, kBlack, kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one change from hiding or causing the next.
        Scene s;
        ASSERT_TRUE(s.renderer->RenderFrame());
        // The second call must find nothing to do. Without this check, the true result after the
        // change could come from work left over from the start.
        EXPECT_FALSE(s.renderer->RenderFrame());
        EXPECT_EQ(s.At(c.x, c.y), c.before);
        c.change(s);
        EXPECT_TRUE(s.renderer->RenderFrame()) << "the change was not drawn";
        EXPECT_EQ(s.At(c.x, c.y), c.after);
        // One frame uses the change up; a change flag that stayed set would make this draw again.
        EXPECT_FALSE(s.renderer->RenderFrame());
    }
}

TEST(DrawChangeTest, ATextChangeIsDrawnAndRasterisedOnce) {
    struct Case {
        std::string name;
        std::function<void(Text&)> change;
    };
    const Case cases[] = {
        {"its text", [](Text& t) { t.SetText("Score 20"); }},
        {"its size", [](Text& t) { t.fontSize = 28; }},
        {"its alignment", [](Text& t) { t.alignment = TextAnchor::MiddleRight; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        ASSERT_TRUE(s.renderer->RenderFrame());
        // The counter belongs to the Text class and keeps running over all cases, so the test
        // compares against a reading taken after the first frame has rasterised the original text.
        const uint64_t rasters = Text::rasterCount();
        c.change(*s.text);
        EXPECT_TRUE(s.renderer->RenderFrame());
        // Exactly one more: fewer would show the old text, more would mean the same text was
        // rasterised repeatedly within a frame.
        EXPECT_EQ(Text::rasterCount(), rasters + 1);
        EXPECT_FALSE(s.renderer->RenderFrame());
        EXPECT_EQ(Text::rasterCount(), rasters + 1);
    }
}

TEST(DrawChangeTest, NothingIsBuiltWhenNothingChangedAndAnUndoneChangeIsNotDrawn) {
    Scene s;
    ASSERT_TRUE(s.renderer->RenderFrame());
    // Two counters are watched because RenderFrame returning false does not tell whether a frame
    // was built and then thrown away.
    const uint64_t built = s.renderer->builtFrames();
    const uint64_t rasters = Text::rasterCount();
    for (int i = 0; i < 10; ++i) {
        testsupport::StepFrames(1);
        EXPECT_FALSE(s.renderer->RenderFrame());
    }
    EXPECT_EQ(s.renderer->builtFrames(), built);
    EXPECT_EQ(Text::rasterCount(), rasters);
    // Setting a value to what it was is no change at all; changing it and back builds but draws nothing.
    s.blue->rectTransform().SetAnchoredPosition({40, 50});
    s.red->color = {1, 0, 0, 1};
    EXPECT_FALSE(s.renderer->RenderFrame());
    EXPECT_EQ(s.renderer->builtFrames(), built);
    s.blue->rectTransform().SetAnchoredPosition({41, 50});
    s.blue->rectTransform().SetAnchoredPosition({40, 50});
    const uint64_t drawn = s.renderer->drawnFrames();
    EXPECT_FALSE(s.renderer->RenderFrame());
    // The build is what finds out that 41 went back to 40: it is counted, yet the result matches
    // what is on the screen, so drawnFrames stays as it was.
    EXPECT_EQ(s.renderer->builtFrames(), built + 1);
    EXPECT_EQ(s.renderer->drawnFrames(), drawn);
}

TEST(DrawChangeTest, ADrawnFrameAsksForTheNextAndAnIdleOneDoesNot) {
    Scene s;
    // Take hands over the demand gathered so far and clears it, so this call drops whatever
    // building the scene asked for and the next one reports on the first frame alone.
    FrameDemand::Take();
    ASSERT_TRUE(s.renderer->RenderFrame());
    EXPECT_TRUE(FrameDemand::Take().everyFrame);
    EXPECT_FALSE(s.renderer->RenderFrame());
    EXPECT_FALSE(FrameDemand::Take().everyFrame);
}

TEST(DrawChangeTest, AGeometryQueryAfterAChangeSeesTheNewLayout) {
    Scene s;
    s.renderer->RenderFrame();
    auto& rt = s.blue->rectTransform();
    EXPECT_FLOAT_EQ(rt.GetWorldCorners()[0].x, 40);
    // No frame is rendered between the move and the query, so the query itself has to bring the
    // layout up to date.
    rt.SetAnchoredPosition({70, 50});
    EXPECT_FLOAT_EQ(rt.GetWorldCorners()[0].x, 70);
    // A parent's move moves its children's corners too.
    RectTransform::Of(*s.group).SetAnchoredPosition({5, 0});
    // Red sits at x 10 in the group and the group has moved by 5, which gives 15.
    EXPECT_FLOAT_EQ(s.red->rectTransform().GetWorldCorners()[0].x, 15);
    rt.SetSizeDelta({10, 10});
    EXPECT_FLOAT_EQ(rt.rect().w, 10);
}

}  // namespace
