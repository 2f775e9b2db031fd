/*
 * Runs the renderer together with the host and the screen state, without needing a display. One
 * test plays a headless run to its end and reads the screenshot back, one feeds SDL events to a
 * windowed host frame by frame, and one resizes an offscreen renderer directly. In the host tests
 * the order is Init, then Renderer::Install, then EventSystem::Install, then frames. World,
 * EventSystem and Screen are shared by the whole process, so the fixture resets them after each
 * test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

struct HostDrawingTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    // Runs before the members are destroyed, so the shared state is cleared while the guard and
    // the temporary folder still exist.
    void TearDown() override {
        World::Reset();
        EventSystem::Reset();
        Screen::Reset();
    }
};

TEST_F(HostDrawingTest, HeadlessRunWritesAScreenshotOfTheHostsSize) {
    struct Case {
        StartOrientation orientation;
        int w, h;
    };
    for (const Case c :
         {Case{StartOrientation::Portrait, 1080, 1920}, Case{StartOrientation::Landscape, 1920, 1080}}) {
        HostOptions o;
        o.headless = true;
        // A headless run ends by itself after this many frames, which is what lets Run return
        // below.
        o.frames = 60;
        o.orientation = c.orientation;
        o.dataDir = dir / "data";
        o.screenshot = dir / "shots" / "out.png";
        Host host(o);
        ASSERT_TRUE(host.Init());
        auto renderer = Renderer::Install(host);
        ASSERT_TRUE(renderer);
        EventSystem::Install(host);
        // Registering only stores the function; the objects are made when Run starts the scene by
        // its name.
        World::Instance().RegisterScene("Game", [] {
            auto* canvas = World::Instance().CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            auto* box = canvas->AddChild("Box");
            box->AddComponent<Image>()->color = {1, 0, 0, 1};
            RectTransform::Of(*box).FillParent();
        });
        EXPECT_EQ(host.Run("Game"), 0);
        EXPECT_EQ(Screen::width(), c.w);
        EXPECT_EQ(Screen::orientation(),
                  c.w > c.h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
        EXPECT_EQ(renderer->drawnFrames(), 1u);  // 60 frames, one of them changed anything
        SDL_Surface* shot = IMG_Load(o.screenshot.string().c_str());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w, c.w);
        EXPECT_EQ(shot->h, c.h);
        // Converted first because the loaded PNG may have another pixel layout, and the next line
        // reads the pixels as 32-bit ARGB words.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        // Row 10, column 10: for the portrait width of 1080 that is index 10810. The mask drops
        // the alpha byte before comparing with red.
        EXPECT_EQ(static_cast<uint32_t*>(argb->pixels)[c.w * 10 + 10] & 0xffffffu, 0xff0000u);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(shot);
        // The portrait run's renderer and objects must be gone before the landscape run sets up
        // its own in the same World.
        renderer.reset();
        World::Reset();
    }
}

// Pause-aware component for the window test.
class PauseProbe : public Component {
public:
    // Holds the argument of each pause callback in order, so a missing or doubled call shows up as
    // well as a wrong value.
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(HostDrawingTest, AWindowPausesOnFocusLossEndsPressesAndQuitsOnClose) {
    // The dummy driver lets SDL open a window on a machine without a display. It has to be set
    // before Init, because SDL reads it when the video system starts.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    HostOptions o;
    o.dataDir = dir / "data";
    o.width = 270;
    o.height = 480;
    Host host(o);
    ASSERT_TRUE(host.Init());
    // Each event is pushed after the frame before it ended: a frame at rest would wait for it for ever.
    host.pacer().SetIdleWait(false);
    auto renderer = Renderer::Install(host);
    ASSERT_TRUE(renderer);
    EventSystem::Install(host);
    auto* probe = World::Instance().CreateObject("Probe")->AddComponent<PauseProbe>();
    // SDL_Event is a union, so the window and button fields are filled only for their own event
    // types; writing both would overwrite one with the other.
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
        if (type == SDL_MOUSEBUTTONDOWN) {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 10;
            e.button.y = 10;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEBUTTONDOWN);
    host.StepFrame();
    EXPECT_TRUE(EventSystem::Instance().anyPointerDown());
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    host.StepFrame();
    EXPECT_TRUE(host.paused());
    // No button-up event was pushed: losing the focus ended the press by itself. Otherwise a
    // release outside the window would leave the pointer down.
    EXPECT_FALSE(EventSystem::Instance().anyPointerDown());
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    host.StepFrame();
    EXPECT_FALSE(host.paused());
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    push(SDL_QUIT);
    host.StepFrame();
    EXPECT_TRUE(host.quitRequested());
    renderer.reset();
    World::Reset();
}

TEST_F(HostDrawingTest, AResizeLaysTheCanvasOutAgain) {
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    auto* canvasObj = World::Instance().CreateObject("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 1;
    auto* box = canvasObj->AddChild("Corner");
    box->AddComponent<Image>();
    auto& rt = RectTransform::Of(*box);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({100, 100});
    renderer->RenderFrame();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    renderer->ResizeOffscreen(1920, 1080);
    // Set to the new screen size so that the scale is 1 and the canvas corner lies at (1920,
    // 1080).
    canvas->referenceResolution = {1920, 1080};
    EXPECT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The corner box follows the new upper-right corner.
    const auto c = rt.GetWorldCorners();
    // Corner 2 is the upper right one. Anchors and pivot are all at (1, 1) with no offset, so it
    // coincides with the canvas corner whatever the box's size.
    EXPECT_NEAR(c[2].x, 1920, 1e-3);
    EXPECT_NEAR(c[2].y, 1080, 1e-3);
    Screen::SetOrientation(ScreenOrientation::Portrait);  // tests may pin it
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Pinning the orientation changes only what is reported: the area keeps its landscape size.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1920, 1080}));
    Screen::SetSafeArea(Rect{0, 40, 1920, 1000});
    EXPECT_EQ(Screen::safeArea().y, 40);
    World::Reset();
}

}  // namespace
