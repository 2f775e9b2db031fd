// The desktop window stands for the phone's screen: the app's lock turns it, the player's turn of it is a
// turn of the device, and the host's options say how the device is held at start.
#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/ui/Screen.h"

using platform::DeviceOrientation;
using platform::Screen;
using platform::ScreenOrientation;

namespace {

struct ScreenGuard {
    ~ScreenGuard() { Screen::Reset(); }
};

TEST(ScreenLockTest, ALockTurnsTheWindowButNotTheDevice) {
    ScreenGuard guard;
    Screen::SetSize(540, 960);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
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
    Screen::SetSize(1200, 700);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait)
        << "the lock holds until the app changes it";
    Screen::SetSize(1300, 600);  // wider still: no new turn
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    Screen::SetSize(700, 700);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait);
}

TEST(ScreenLockTest, TheTurnHookTurnsARealWindow) {
    ScreenGuard guard;
    Screen::SetSize(540, 960);
    int turns = 0;
    Screen::SetTurnWindow([&] {
        ++turns;
        Screen::SetSize(960, 540);
    });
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
        platform::Host host(o);
        EXPECT_EQ(Screen::deviceOrientation(), c.held) << c.w << "x" << c.h;
    }
}

}  // namespace
