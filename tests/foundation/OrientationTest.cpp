/*
 * Checks how host orientation values map onto two layouts, how UI rectangles relate to screen
 * points, and how a watcher component reports turns and size changes. The rectangle tests share
 * Build, which makes a tagged root canvas with one child of known size and place on a 1080 x 1920
 * screen. The watcher tests script the global Screen state, step frames and collect the raised
 * events as strings. Both fixtures reset Screen afterwards, so that a size or orientation does not
 * leak into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DeviceOrientationChange.h"
#include "foundation/RectTransTools.h"
#include "foundation/ScreenOrientationTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"

using namespace Tervalo;
using platform::DeviceOrientation;
using platform::Screen;
using platform::ScreenOrientation;
using platform::Vec2;
using testsupport::StepFrames;

namespace {

// A plain cast lets the tables below hold raw numbers, including 42, which the mapping has to
// answer with Portrait.
ScreenOrientation SO(int v) {
    return static_cast<ScreenOrientation>(v);
}
DeviceOrientation DO(int v) {
    return static_cast<DeviceOrientation>(v);
}

TEST(ScreenOrientationToolsTest, MapsHostValuesOntoTheTwoLayouts) {
    struct Case {
        int so;
        MyOrientation layout;
    };
    // Only 3 and 4 count as landscape; the other values here, 0, 5 and 42 among them, fall to
    // portrait.
    const Case cases[] = {{0, MyOrientation::Portrait},  {1, MyOrientation::Portrait},
                          {2, MyOrientation::Portrait},  {3, MyOrientation::Landscape},
                          {4, MyOrientation::Landscape}, {5, MyOrientation::Portrait},
                          {42, MyOrientation::Portrait}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.so);
        EXPECT_EQ(ScreenOrientationTools::ScreenOrientationToMyOrientation(SO(c.so)), c.layout);
    }
    struct Same {
        int left, right;
        bool same;
    };
    // Compares layouts, not values: 0 and 5 differ but are both portrait, so they match, while 4
    // and 0 do not.
    const Same pairs[] = {{3, 4, true}, {1, 2, true}, {1, 3, false}, {0, 5, true}, {4, 0, false}};
    for (const Same& p : pairs) {
        SCOPED_TRACE(std::to_string(p.left) + "/" + std::to_string(p.right));
        EXPECT_EQ(ScreenOrientationTools::IsSameLayout(SO(p.left), SO(p.right)), p.same);
    }
    struct Device {
        int device, screen;
    };
    // Device values 1 to 4 keep their number as screen values. The others become 0, which the
    // first table counts as portrait.
    const Device devices[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}, {9, 0}};
    for (const Device& d : devices) {
        SCOPED_TRACE(d.device);
        EXPECT_EQ(ScreenOrientationTools::DeviceOrientationToScreenOrientation(DO(d.device)), SO(d.screen));
    }
}

class RectTransToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1080, 1920); }
    void TearDown() override { Screen::Reset(); }

    // The game root canvas, drawn through a main camera in front of it or as an overlay.
    platform::RectTransform& Build(bool withCamera) {
        auto& world = platform::World::Instance();
        if (withCamera) {
            auto* cam = world.CreateObject("Main Camera");
            cam->SetTag("MainCamera");
            cam->AddComponent<platform::Camera>()->orthographicSize = 9.6f;
        }
        auto* root = world.CreateObject("GameRoot");
        root->SetTag("GameRoot");
        auto* canvas = root->AddComponent<platform::Canvas>();
        canvas->renderMode =
            withCamera ? platform::RenderMode::ScreenSpaceCamera : platform::RenderMode::ScreenSpaceOverlay;
        // No frame is stepped before the rectangles are read, so the layout has to be brought up
        // to date here.
        canvas->UpdateLayout();
        auto* stock = root->AddChild("Stock");
        auto& rect = platform::RectTransform::Of(*stock);
        rect.SetSizeDelta({100, 128});
        // Measured from the screen centre: 540 - 400 = 140 and 960 + 700 = 1660.
        rect.SetAnchoredPosition({-400, 700});
        return rect;
    }
    testsupport::WorldFixtureGuard world;
};

TEST_F(RectTransToolsTest, StockRectangleAgainstScreenPoints) {
    // The expected numbers are the same in both passes: the way the canvas is drawn must not show
    // in screen coordinates.
    for (bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "camera" : "overlay");
        // Removes the root built by the previous pass. Otherwise two objects would carry the
        // GameRoot tag, and the lookup could return the one with the other render mode.
        platform::World::Reset();
        auto& stock = Build(withCamera);
        EXPECT_EQ(RectTransTools::GetMainCamera() != nullptr, withCamera);
        ASSERT_NE(RectTransTools::GetGameRootCanvas(), nullptr);
        // The stock sits at (140, 1660) on screen, 100 x 128 pixels.
        const platform::Rect onScreen = RectTransTools::RectTransformToScreenSpace(stock);
        // The rectangle is given by its lower corner, not its centre: 140 - 50 = 90 and 1660 - 64
        // = 1596.
        EXPECT_NEAR(onScreen.x, 90, 0.01);
        EXPECT_NEAR(onScreen.y, 1596, 0.01);
        EXPECT_NEAR(onScreen.w, 100, 0.01);
        EXPECT_NEAR(onScreen.h, 128, 0.01);
        struct Case {
            Vec2 point;
            bool inside;
        };
        // The stock covers 90 to 190 across and 1596 to 1724 up, so 90.5 and 1597 lie just inside,
        // while 89, 191 and 1725 lie just outside. No point sits exactly on an edge.
        const Case cases[] = {{{140, 1660}, true},  {{90.5f, 1600}, true}, {{89, 1600}, false},
                              {{191, 1660}, false}, {{140, 1725}, false},  {{140, 1597}, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
            EXPECT_EQ(RectTransTools::RectangleContainsScreenPoint(stock, c.point), c.inside);
        }
        Vec2 local{};
        // Local points are measured from the stock's centre: (150, 1670) less (140, 1660) is (10,
        // 10). For the game root the screen centre is the origin.
        ASSERT_TRUE(RectTransTools::ScreenPointToLocalPoint(stock, {150, 1670}, local));
        EXPECT_NEAR(local.x, 10, 0.01);
        EXPECT_NEAR(local.y, 10, 0.01);
        ASSERT_TRUE(RectTransTools::ScreenPointToLocalPointInGameRoot({540, 960}, local));
        EXPECT_NEAR(local.x, 0, 0.01);
        EXPECT_NEAR(local.y, 0, 0.01);
    }
}

// The root is remembered between calls, so after the world is reset the lookup has to notice that
// the object is gone and return null, then find the newly built one. The new root is checked by
// name and not compared with the first pointer, since a new object may get the same address.
TEST_F(RectTransToolsTest, TheCachedRootIsFoundAgainOnceItIsGone) {
    Build(false);
    auto* first = RectTransTools::GetGameRoot();
    ASSERT_NE(first, nullptr);
    platform::World::Reset();
    EXPECT_EQ(RectTransTools::GetGameRoot(), nullptr);
    Build(false);
    EXPECT_NE(RectTransTools::GetGameRoot(), nullptr);
    EXPECT_EQ(RectTransTools::GetGameRoot()->name(), "GameRoot");
}

TEST_F(RectTransToolsTest, SwitchPlacesOneRectangleInAnother) {
    auto& stock = Build(false);
    auto* root = RectTransTools::GetGameRoot();
    auto* holder = root->AddChild("Holder");
    auto& to = platform::RectTransform::Of(*holder);
    to.SetSizeDelta({600, 400});
    to.SetAnchoredPosition({200, -300});
    auto* inner = holder->AddChild("Inner");
    auto& target = platform::RectTransform::Of(*inner);
    target.SetSizeDelta({600, 400});
    // Where the stock is, expressed as an anchored position inside the holder: moving a child there
    // puts it over the stock.
    const Vec2 placed = RectTransTools::SwitchToRectTransform(stock, target);
    target.SetAnchoredPosition(placed);
    EXPECT_NEAR(target.position().x, stock.position().x, 0.01);
    EXPECT_NEAR(target.position().y, stock.position().y, 0.01);
    // The root canvas's own anchored position is the screen centre, which the result carries.
    const Vec2 inRoot = RectTransTools::SwitchToGameRootRectTransform(stock);
    // The sum is (140, 1660), the stock's place on screen, and not the (-400, 700) it was given as
    // an anchored position.
    EXPECT_NEAR(inRoot.x, 540 - 400, 0.01);
    EXPECT_NEAR(inRoot.y, 960 + 700, 0.01);
}

class DeviceOrientationChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        // Size and orientation are set before the component starts, so the watcher begins from
        // portrait at 1080 x 1920 and its first frame raises nothing.
        Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
        object = platform::World::Instance().CreateObject("Watcher");
        watcher = object->AddComponent<QVSdk::DeviceOrientationChange>();
        watcher->OnOrientationChange.AddListener([this] { events.push_back("turn"); });
        watcher->OnResolutionChange.AddListener([this] { events.push_back("size"); });
        StepFrames(1);  // starts the watch
    }
    void TearDown() override { Screen::Reset(); }

    testsupport::WorldFixtureGuard world;
    platform::SceneObject* object = nullptr;
    QVSdk::DeviceOrientationChange* watcher = nullptr;
    std::vector<std::string> events;
};

// The rows form one sequence and cannot be reordered, as each starts from the state the previous
// one left. A turn takes two frames: LandscapeLeft is noticed on one, then raised and stored on
// the next. Later Portrait is noticed, but the confirming frame reads FaceUp, so the second turn
// is raised with FaceUp stored.
TEST_F(DeviceOrientationChangeTest, ScriptedReadings) {
    using D = DeviceOrientation;
    struct Frame {
        D device;
        std::vector<std::string> events;  // raised by the end of this frame, in total
        D stored;
    };
    const Frame frames[] = {
        {D::FaceUp, {}, D::Portrait},  // lying flat raises nothing
        {D::Portrait, {}, D::Portrait},
        {D::PortraitUpsideDown, {}, D::Portrait},  // upside down is ignored
        {D::Portrait, {}, D::Portrait},
        {D::LandscapeLeft, {}, D::Portrait},  // seen: confirmed on the next frame
        {D::LandscapeLeft, {"turn"}, D::LandscapeLeft},
        {D::LandscapeLeft, {"turn"}, D::LandscapeLeft},  // only once
        {D::Portrait, {"turn"}, D::LandscapeLeft},
        // Flat on the confirming frame: the confirmation takes it as it is.
        {D::FaceUp, {"turn", "turn"}, D::FaceUp},
        {D::FaceUp, {"turn", "turn"}, D::FaceUp},
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(n++);
        Screen::SetDeviceOrientation(f.device);
        StepFrames(1);
        EXPECT_EQ(events, f.events);
        // Read through the class because the value is static and shared by all watchers, whereas
        // the events belong to this one.
        EXPECT_EQ(QVSdk::DeviceOrientationChange::orientation, f.stored);
    }
}

TEST_F(DeviceOrientationChangeTest, SizeChangesAreRaisedOnceWhenFirstSeen) {
    Screen::SetSize(1920, 1080);
    // Holding the device at portrait keeps turn events out, so only the size can raise something.
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"size"});
    StepFrames(3);
    EXPECT_EQ(events, std::vector<std::string>{"size"});
    EXPECT_EQ(watcher->resolution, (Vec2{1920, 1080}));
    // One pixel is enough to count as a new size, and the event comes in the same frame, without
    // the confirming frame a turn needs.
    Screen::SetSize(1920, 1081);
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"size", "size"}));
}

TEST_F(DeviceOrientationChangeTest, NothingIsRaisedOnceDestroyedOrWhileLocked) {
    // Despite its name, the lock holds back size events as well as turns. Three frames are stepped
    // because a turn would need two to be raised.
    watcher->lockOrientation = true;
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    Screen::SetSize(1920, 1080);
    StepFrames(3);
    EXPECT_EQ(events, std::vector<std::string>{});
    platform::World::Instance().Destroy(object);
    StepFrames(1);  // gone at the end of this frame
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    Screen::SetSize(1080, 1920);
    StepFrames(3);
    EXPECT_TRUE(events.empty());
}

}  // namespace
