#pragma once
// Screen size, density, safe area and orientation as the game reads them. Values come from the host's
// window (or offscreen surface); tests may set each of them.
#include <optional>

#include "platform/math/Math.h"

namespace platform {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

class Screen {
public:
    // Pixels; the host's size unless set.
    static int width();
    static int height();
    static void SetSize(int width, int height);

    // Dots per inch: the display's when SDL knows it, else a phone-like 160.
    static float dpi();
    static void SetDpi(float dpi);

    // The area free of notches and rounded corners, in screen pixels (origin lower left): the whole screen on a desktop.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);

    // A desktop window's aspect decides: wider than tall is landscape (left), else portrait.
    static ScreenOrientation orientation();
    static void SetOrientation(std::optional<ScreenOrientation> o);
    static DeviceOrientation deviceOrientation();
    static void SetDeviceOrientation(std::optional<DeviceOrientation> o);

    // Drops every value set by tests.
    static void Reset();
};

}  // namespace platform
