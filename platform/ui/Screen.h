#pragma once
// Screen size, density, safe area and orientation as the game reads them. Values come from the host's
// window (or offscreen surface); tests may set each of them.
#include <functional>
#include <optional>

#include "platform/math/Math.h"

namespace platform {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

class Screen {
public:
    // Pixels; the host's size unless set.
    static int width();
    static int height();
    static void SetSize(int width, int height);

    // Dots per inch: the display's when SDL knows it, else a phone-like 160.
    static float dpi();
    static void SetDpi(float dpi);

    // The area free of notches and rounded corners, in screen pixels (origin lower left): the whole screen on
    // a desktop.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);

    // The screen orientation the app locked, else the window's aspect: wider than tall is landscape
    // (left), else portrait. SetOrientation pins a value for tests.
    static ScreenOrientation orientation();
    static void SetOrientation(std::optional<ScreenOrientation> o);
    // The app locks the screen. On a desktop the window stands for the screen: a lock to the other shape
    // turns the window (the turn hook, else the size set by a test is swapped); the device reading stays.
    static void LockOrientation(ScreenOrientation o);
    static void SetTurnWindow(std::function<void()> turn);
    // How the device is held: at start the host's --portrait / --landscape, else the window's aspect; then
    // every change of the window's aspect that no lock made is a turn of the device.
    static DeviceOrientation deviceOrientation();
    static void SetDeviceOrientation(std::optional<DeviceOrientation> o);

    // Drops every value set by tests.
    static void Reset();
};

}  // namespace platform
