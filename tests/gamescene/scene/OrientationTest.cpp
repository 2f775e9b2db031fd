// The orientation setting, the screen and the device: which turns lay the table out again, and the insets.
#include <gtest/gtest.h>

#include <string>

#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/TableInsets.h"
#include "platform/log/HostLog.h"
#include "support/GameSceneDriver.h"
#include "support/LogCapture.h"

using platform::DeviceOrientation;
using platform::Screen;
using platform::ScreenOrientation;
using Tervalo::MyOrientation;
using testsupport::GameSceneDriver;

namespace {

// Counts finished layout turns by the closing words of the captured log lines, so a prefix before
// that text does not matter. Each match adds 1 through the bool-to-int conversion. The wording is
// a contract with the code that logs it: after a rewording every count would be 0 and the cases
// expecting 1 would fail.
int AdResets(const testsupport::LogCapture& log) {
    int n = 0;
    for (auto& l : log.lines) n += l.text.ends_with("ads requested again after a turn of the layout");
    return n;
}

// Needs a live GameManager, so call it while a GameSceneDriver exists. at() throws for a canvas
// that is not in the list, which fails the test instead of reading past the end.
platform::Vec2 CanvasReference(size_t i) {
    return Tervalo::GameManager::Instance->canvasList.at(i)->referenceResolution;
}

// One row of the turn table: the state before the scene starts, the one turn made, and what must
// hold after it.
struct Turn {
    const char* name;
    // 0 locks upright, 1 locks sideways, 2 follows the device, as the rows below use them.
    int setting;
    int w, h;                    // the screen at start
    DeviceOrientation from, to;  // the device at start, then turned
    ScreenOrientation screen;    // the screen afterwards
    bool landscape;              // the layout afterwards
    // Also decides whether the layout routine must have logged its line: above 0 it must, at 0 it
    // must not.
    int adResets;
    int endW, endH;  // the window afterwards: a lock turns it
};

class OrientationTurnTest : public ::testing::TestWithParam<Turn> {};

// Starts the scene with the row's setting, turns the device once, and then compares screen,
// layout, log and window with the row.
TEST_P(OrientationTurnTest, SettingScreenAndDeviceDecideTheLayout) {
    platform::HostLog::SetStderr(false);
    const Turn& c = GetParam();
    // Must come before the driver, because the scene starts with whatever position the device has
    // then.
    Screen::SetDeviceOrientation(c.from);
    GameSceneDriver game(c.w, c.h, false, 1, c.setting);
    const bool wasLandscape = game.Controller().IsLandscape();
    // Opened after the scene has started, so that messages from the start do not count as resets
    // caused by the turn.
    testsupport::LogCapture log;
    Screen::SetDeviceOrientation(c.to);
    // The turn takes effect over frames and not inside SetDeviceOrientation, so the checks have to
    // wait.
    testsupport::StepFrames(8);
    EXPECT_EQ(Screen::orientation(), c.screen);
    EXPECT_EQ(Tervalo::GameManager::Instance->IsLandscape(), c.landscape);
    EXPECT_EQ(game.Controller().IsLandscape(), c.landscape);
    EXPECT_EQ(AdResets(log), c.adResets);
    EXPECT_EQ(log.Contains("OnDeviceOrientationChange 8: layout"), c.adResets > 0) << "the layout routine";
    EXPECT_EQ(Screen::width(), c.endW);
    EXPECT_EQ(Screen::height(), c.endH);
    // The canvas width is compared just for rows that end in the layout they began with.
    // AutoOtherSideLaysOutAgain stays sideways and must keep 1920; AutoTurnsToLandscape changes
    // the layout and skips this check.
    if (c.landscape == wasLandscape) {
        EXPECT_EQ(CanvasReference(0).x, c.landscape ? 1920 : 1080);
    }
}

// Settings 1 and 2 differ on a turn from one landscape side to the other: both move the screen to
// LandscapeRight, but just setting 2 lays out again (adResets 0 against 1). Face up, face down and
// upside down leave setting 2 as it was. Where the layout changes, the window's sides swap,
// 1080x1920 to 1920x1080.
const Turn kTurns[] = {
    {"PortraitIgnoresLandscape", 0, 1080, 1920, DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
     ScreenOrientation::Portrait, false, 0, 1080, 1920},
    {"LandscapeFollowsTheOtherSideOnly", 1, 1920, 1080, DeviceOrientation::LandscapeLeft,
     DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, true, 0, 1920, 1080},
    {"LandscapeIgnoresUpright", 1, 1920, 1080, DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait,
     ScreenOrientation::LandscapeLeft, true, 0, 1920, 1080},
    {"AutoTurnsToLandscape", 2, 1080, 1920, DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
     ScreenOrientation::LandscapeLeft, true, 1, 1920, 1080},
    {"AutoTurnsBackUpright", 2, 1920, 1080, DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait,
     ScreenOrientation::Portrait, false, 1, 1080, 1920},
    {"AutoOtherSideLaysOutAgain", 2, 1920, 1080, DeviceOrientation::LandscapeLeft,
     DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, true, 1, 1920, 1080},
    {"AutoFaceUpChangesNothing", 2, 1080, 1920, DeviceOrientation::Portrait, DeviceOrientation::FaceUp,
     ScreenOrientation::Portrait, false, 0, 1080, 1920},
    {"AutoFaceDownChangesNothing", 2, 1920, 1080, DeviceOrientation::LandscapeLeft,
     DeviceOrientation::FaceDown, ScreenOrientation::LandscapeLeft, true, 0, 1920, 1080},
    {"AutoUpsideDownChangesNothing", 2, 1080, 1920, DeviceOrientation::Portrait,
     DeviceOrientation::PortraitUpsideDown, ScreenOrientation::Portrait, false, 0, 1080, 1920},
};

// The row name becomes the last part of the test name, so it must be unique and hold just letters,
// digits and underscores; gtest rejects others.
INSTANTIATE_TEST_SUITE_P(Turns, OrientationTurnTest, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

class OrientationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::HostLog::SetStderr(false); }
};

// The second turn arrives two frames after the first, when the layout flag has already changed.
// Everything must end upright: the manager, the controller, both canvases, the pile's height and
// the screen, with nothing left over from the first turn.
TEST_F(OrientationTest, TwoQuickTurnsEndInTheLastLayout) {
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    GameSceneDriver game(1080, 1920, false, 1, 2);
    // Taken before any turn as the baseline. The later comparison is exact, so turning there and
    // back must give the very same y.
    const platform::Vec3 stock = game.P(14)->LocalPosition();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    testsupport::StepFrames(2);
    // Without this check the test could pass simply because the first turn had not begun.
    ASSERT_TRUE(Tervalo::GameManager::Instance->IsLandscape()) << "the first turn has begun";
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    testsupport::StepFrames(10);
    EXPECT_FALSE(Tervalo::GameManager::Instance->IsLandscape());
    EXPECT_FALSE(game.Controller().IsLandscape());
    EXPECT_EQ(CanvasReference(0), (platform::Vec2{1080, 1920}));
    EXPECT_EQ(CanvasReference(1), (platform::Vec2{1080, 1920}));
    EXPECT_EQ(game.P(14)->LocalPosition().y, stock.y);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// A turn made during the deal is not kept for later. The device stays sideways to the end, yet the
// layout is still upright after the deal and 30 more frames.
TEST_F(OrientationTest, ATurnWhileDealingIsDroppedForGood) {
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    GameSceneDriver game(1080, 1920, false, 1, 2);
    Tervalo::EventManager::Instance().PostMessage(Tervalo::MsgType::UI_Menu_NewGame);
    testsupport::StepFrames(2);
    // Proves that the deal is running when the device turns; otherwise this would be an ordinary
    // turn, which setting 2 follows.
    ASSERT_TRUE(game.Controller().IsUpdateGamePlay());
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    testsupport::StepFrames(3);
    game.WaitForPlay();
    testsupport::StepFrames(30);
    EXPECT_FALSE(Tervalo::GameManager::Instance->IsLandscape());
    EXPECT_FALSE(game.Controller().IsLandscape());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// Sends the setting as the options screen would, by message, with good and bad payloads, each on a
// new scene that starts upright.
TEST_F(OrientationTest, SettingMessagesLockTurnTheWindowOrAreRefused) {
    struct Case {
        const char* name;
        // Holds an int or a std::string. The texts are wrapped in std::string explicitly, since
        // std::any of a bare literal would hold a const char*, which is another type.
        std::any payload;
        bool landscape;
        int adResets;
        int errors;
    };
    // Number 0 asks for the layout already shown and still counts one reset, while Auto with the
    // device upright counts none. An unknown number, an unknown text and an empty payload each log
    // one error and leave the layout alone.
    const Case cases[] = {
        {"number 1", std::any(1), true, 1, 0},
        {"name Landscape", std::any(std::string("Landscape")), true, 1, 0},
        {"Auto keeps the layout", std::any(2), false, 0, 0},
        {"name Auto", std::any(std::string("Auto")), false, 0, 0},
        {"number 0", std::any(0), false, 1, 0},
        {"number 7", std::any(7), false, 0, 1},
        {"text sideways", std::any(std::string("sideways")), false, 0, 1},
        {"no payload", std::any(), false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
        GameSceneDriver game(1080, 1920);
        testsupport::LogCapture log;
        EXPECT_NO_THROW(Tervalo::EventManager::Instance().PostMessageData(
            Tervalo::MsgType::UI_Setting_Orientation_Changed, c.payload));
        testsupport::StepFrames(6);
        EXPECT_EQ(Tervalo::GameManager::Instance->IsLandscape(), c.landscape);
        EXPECT_EQ(game.Controller().IsLandscape(), c.landscape);
        EXPECT_EQ(Screen::width(), c.landscape ? 1920 : 1080) << "the lock turns the window";
        EXPECT_EQ(AdResets(log), c.adResets);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), static_cast<size_t>(c.errors));
        // Screen is static and outlives the driver, so the window and lock of one case are cleared
        // before the next starts.
        Screen::Reset();
    }
}

// The key changes the stored setting, 0 to 1 and back, and the window follows: 540x960 becomes
// 960x540 and then returns. The device position has no part in it.
TEST_F(OrientationTest, TheOrientationKeyIsTheOptionsSwitch) {
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    GameSceneDriver game(540, 960);
    Tervalo::DesktopShortcuts::Press(Tervalo::DesktopShortcuts::Command::ToggleOrientation);
    testsupport::StepFrames(8);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Setting_Orientation, 0), 1);
    EXPECT_TRUE(game.Controller().IsLandscape());
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Portrait) << "the device is held as before";
    Tervalo::DesktopShortcuts::Press(Tervalo::DesktopShortcuts::Command::ToggleOrientation);
    testsupport::StepFrames(8);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Setting_Orientation, 0), 0);
    EXPECT_FALSE(game.Controller().IsLandscape());
    EXPECT_EQ(Screen::width(), 540);
}

TEST_F(OrientationTest, StartingInAutoFollowsTheScreenAndLocksIt) {
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    GameSceneDriver game(1920, 1080, false, 1, 2);
    EXPECT_TRUE(Tervalo::GameManager::Instance->IsLandscape());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

// The window is already turned when the driver's constructor returns: 960x540 with setting 0 gives
// 540x960, without a further frame.
TEST_F(OrientationTest, APortraitSettingTurnsALandscapeWindowAtStart) {
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    GameSceneDriver game(960, 540, false, 1, 0);
    EXPECT_FALSE(game.Controller().IsLandscape());
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

// On a screen longer than 1920x1080 the canvases take the screen's own 2400x1080 as reference. The
// size check comes first because both indexes are read afterwards.
TEST_F(OrientationTest, ALongLandscapeScreenGivesEveryCanvasItsOwnReference) {
    GameSceneDriver game(2400, 1080);
    ASSERT_EQ(Tervalo::GameManager::Instance->canvasList.size(), 2u);
    EXPECT_EQ(CanvasReference(0), (platform::Vec2{2400, 1080}));
    EXPECT_EQ(CanvasReference(1), (platform::Vec2{2400, 1080}));
}

// Checks the inset rule directly, without a scene. The Mac editor gets insets as well as the
// iPhone; Android and desktop get none for the same safe area.
TEST(TableInsetsTest, OnlyAnIPhoneWithACutOutInsetsTheTable) {
    using Tervalo::PlatformKind;
    using Tervalo::TableInsets;
    struct Case {
        const char* name;
        PlatformKind kind;
        bool landscape;
        int w, h;
        platform::Rect safe;
        TableInsets insets;
    };
    // Leaves 102 free at both ends of a 2556 high screen: 102 + 2352 = 2454, and 2556 - 2454 =
    // 102.
    const platform::Rect cut{0, 102, 1179, 2352};
    // The insets are steps and not the measured gap: with the same safe area, 1179x2556 and
    // 1290x2796 give 90 and 1170x2532 gives 50. They lie at top and bottom when upright, at left
    // and right when sideways. A safe area that starts at the origin gives none, even where it is
    // shorter than the screen (2480 of 2556).
    const Case cases[] = {
        {"tall iPhone upright", PlatformKind::IPhone, false, 1179, 2556, cut, {0, 0, 90, 90}},
        {"tall iPhone sideways",
         PlatformKind::IPhone,
         true,
         2556,
         1179,
         {132, 0, 2292, 1179},
         {90, 90, 0, 0}},
        {"largest iPhone", PlatformKind::IPhone, false, 1290, 2796, cut, {0, 0, 90, 90}},
        {"other iPhone", PlatformKind::IPhone, false, 1170, 2532, cut, {0, 0, 50, 50}},
        {"Mac editor", PlatformKind::MacEditor, true, 1920, 1080, {10, 0, 1900, 1080}, {50, 50, 0, 0}},
        {"iPhone safe area at the origin", PlatformKind::IPhone, false, 1179, 2556, {0, 0, 1179, 2480}, {}},
        {"Android with a cut-out", PlatformKind::Android, false, 1179, 2556, cut, {}},
        {"desktop", PlatformKind::Desktop, false, 1179, 2556, cut, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableInsets got = TableInsets::For(c.kind, c.landscape, c.w, c.h, c.safe);
        EXPECT_EQ(got, c.insets) << got.left << " " << got.right << " " << got.top << " " << got.bottom;
    }
}

}  // namespace
