// The desktop window stands for the phone's screen: the app's lock turns it, the player's turn of it is a
// turn of the device, and the host's options say how the device is held at start.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host/Host.h"
#include "platform/ui/Screen.h"
#include "support/TempDir.h"

using platform::DeviceOrientation;
using platform::Screen;
using platform::ScreenOrientation;

namespace {

// Screen keeps static state, so it is reset in a destructor, which also runs when a failed ASSERT
// leaves the test early. Declared before any Host, it is destroyed after it.
struct ScreenGuard {
    ~ScreenGuard() { Screen::Reset(); }
};

TEST(ScreenLockTest, ALockTurnsTheWindowButNotTheDevice) {
    ScreenGuard guard;
    Screen::SetSize(540, 960);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
    // The lock swaps 540 x 960 to 960 x 540 by itself, as no turn hook is set in this test. The
    // size change comes from the app and not the player, so the device still counts as held in
    // portrait.
    Screen::LockOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
    // Within the same shape nothing turns.
    Screen::LockOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

TEST(ScreenLockTest, ThePlayerTurningTheWindowTurnsTheDevice) {
    ScreenGuard guard;
    Screen::SetSize(540, 960);
    Screen::LockOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
    // A new size from outside a lock counts as the player turning the device, even against the
    // portrait lock. A wide window is always reported as LandscapeLeft here.
    Screen::SetSize(1200, 700);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait)
        << "the lock holds until the app changes it";
    Screen::SetSize(1300, 600);  // wider still: no new turn
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    // A square window counts as portrait: landscape needs a width greater than the height.
    Screen::SetSize(700, 700);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
}

TEST(ScreenLockTest, TheTurnHookTurnsARealWindow) {
    ScreenGuard guard;
    Screen::SetSize(540, 960);
    int turns = 0;
    // With a hook set, the lock asks it to turn the window, and the hook reports the new size from
    // within that call. That nested SetSize must not be taken for a turn by the player, which the
    // last check confirms.
    Screen::SetTurnWindow([&] {
        ++turns;
        Screen::SetSize(960, 540);
    });
    // The window is already taller than wide, so this lock needs no turn and must not call the
    // hook.
    Screen::LockOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(turns, 0);
    Screen::LockOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
}

TEST(ScreenLockTest, TheHostOptionsSayHowTheDeviceIsHeldAtStart) {
    struct Case {
        platform::StartOrientation start;
        int w, h;
        DeviceOrientation held;
    };
    // The first two rows give a size that contradicts the option, and the option wins. With Auto
    // the shape of the size decides.
    const Case cases[] = {
        {platform::StartOrientation::Landscape, 540, 960, DeviceOrientation::LandscapeLeft},
        {platform::StartOrientation::Portrait, 960, 540, DeviceOrientation::Portrait},
        {platform::StartOrientation::Auto, 960, 540, DeviceOrientation::LandscapeLeft},
        {platform::StartOrientation::Auto, 540, 960, DeviceOrientation::Portrait},
    };
    for (const Case& c : cases) {
        ScreenGuard guard;
        platform::HostOptions o;
        o.headless = true;
        o.orientation = c.start;
        o.width = c.w;
        o.height = c.h;
        // Init is not called, so the constructor alone must set how the device is held.
        platform::Host host(o);
        EXPECT_EQ(Screen::deviceOrientation(), c.held) << c.w << "x" << c.h;
    }
}

TEST(ScreenLockTest, ATurnedWindowStaysOnTheDisplay) {
    ScreenGuard guard;
    testsupport::TempDir dir;
    struct Case {
        int w, h;  // the window before the turn, at the display's right edge
    };
    // Each window tests another edge. Swapped in place, 540 x 960 at the right edge would reach
    // 420 pixels past it, 700 x 500 would grow 200 downwards, and 600 x 1900 would become 1900
    // wide, more than many displays hold.
    for (const Case c : {Case{540, 960}, Case{700, 500}, Case{600, 1900}}) {
        platform::HostOptions o;
        o.dataDir = dir.path() / "data";
        o.width = c.w;
        o.height = c.h;
        platform::Host host(o);
        ASSERT_TRUE(host.Init());
        SDL_Rect area{};
        // The usable bounds leave out space such as a taskbar, and their origin need not be 0,0,
        // so the checks below are all relative to area.x and area.y.
        ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(host.window()), &area), 0);
        int w = 0, h = 0;
        SDL_GetWindowSize(host.window(), &w, &h);
        SDL_SetWindowPosition(host.window(), area.x + area.w - w, area.y);
        host.TurnWindow();
        int x = 0, y = 0;
        SDL_GetWindowPosition(host.window(), &x, &y);
        // Read again because the turn changes the size, and the turned window may have been made
        // smaller to fit.
        SDL_GetWindowSize(host.window(), &w, &h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " on " + std::to_string(area.w) + "x" +
                     std::to_string(area.h));
        // Only the shape is compared: a window that was taller than wide must now be wider than
        // tall, and the reverse.
        EXPECT_EQ(w > h, c.h > c.w) << "turned";
        EXPECT_GE(x, area.x);
        EXPECT_GE(y, area.y);
        EXPECT_LE(x + w, area.x + area.w);
        EXPECT_LE(y + h, area.y + area.h);
        EXPECT_EQ(host.width() > host.height(), c.h > c.w);
    }
}

// Sizes are whole multiples of 9 x 16, or 16 x 9 in landscape. For 1366 x 740 in portrait, 1366 /
// 9 gives 151 and 740 / 16 gives 46; the smaller one makes 414 x 736. An area of 5 x 5 holds no
// whole unit, yet the result is still one, 9 x 16, and so larger than the area.
TEST(WindowFitTest, ThePhoneShapeTakesTheLargestSizeTheAreaHolds) {
    struct Case {
        int areaW, areaH;
        bool landscape;
        int w, h;
    };
    for (const Case c :
         {Case{1366, 740, false, 414, 736}, Case{1366, 740, true, 1312, 738},
          Case{1920, 1050, false, 585, 1040}, Case{1920, 1080, true, 1920, 1080},
          Case{1024, 768, false, 432, 768}, Case{300, 2000, false, 297, 528}, Case{5, 5, false, 9, 16}}) {
        SCOPED_TRACE(std::to_string(c.areaW) + "x" + std::to_string(c.areaH) + (c.landscape ? " L" : " P"));
        const auto size = platform::Host::PhoneShapeIn(c.areaW, c.areaH, c.landscape);
        EXPECT_EQ(size.width, c.w);
        EXPECT_EQ(size.height, c.h);
    }
}

// A 540 x 960 window on a 768-line screen would open with its bars off the top; --size is taken as given.
TEST(WindowFitTest, TheFirstWindowFitsTheUsableAreaUnlessASizeIsGiven) {
    ScreenGuard guard;
    testsupport::TempDir dir;
    for (const bool sized : {false, true}) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(sized ? "sized " : "") + (landscape ? "landscape" : "portrait"));
            platform::HostOptions o;
            o.dataDir = dir.path() / "data";
            o.orientation =
                landscape ? platform::StartOrientation::Landscape : platform::StartOrientation::Portrait;
            // Otherwise width and height keep their defaults, which is how the host knows that no
            // size was given.
            if (sized) o.width = 300, o.height = 200;
            platform::Host host(o);
            ASSERT_TRUE(host.Init());
            SDL_Rect area{};
            ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(host.window()), &area), 0);
            int x = 0, y = 0, w = 0, h = 0;
            SDL_GetWindowPosition(host.window(), &x, &y);
            SDL_GetWindowSize(host.window(), &w, &h);
            // The given size stands even when its wide shape contradicts the portrait option, and
            // neither fit nor position is checked for it.
            if (sized) {
                EXPECT_EQ(w, 300);
                EXPECT_EQ(h, 200);
                continue;
            }
            const int room = platform::Host::kTitleBarRoom;
            // The title bar lies outside the window's own size, so its room is taken off the
            // height before the phone shape is fitted.
            const auto want = platform::Host::PhoneShapeIn(area.w, area.h - room, landscape);
            EXPECT_EQ(w, want.width);
            EXPECT_EQ(h, want.height);
            EXPECT_EQ(host.width(), w);
            EXPECT_EQ(host.height(), h);
            EXPECT_GE(x, area.x);
            EXPECT_GE(y, area.y + room) << "room for the title bar";
            EXPECT_LE(x + w, area.x + area.w);
            EXPECT_LE(y + h, area.y + area.h);
            // An odd remainder cannot be split evenly: 5 spare pixels give margins of 2 and 3,
            // hence the tolerance of 1.
            EXPECT_LE(std::abs((x - area.x) - (area.x + area.w - x - w)), 1) << "centred across";
            EXPECT_LE(std::abs((y - area.y - room) - (area.y + area.h - y - h)), 1) << "centred down";
        }
    }
}

}  // namespace
