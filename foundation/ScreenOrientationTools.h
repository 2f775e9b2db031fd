#pragma once
#include "foundation/MyOrientation.h"
#include "platform/ui/Screen.h"

namespace Tervalo {

// Maps the host's device and screen orientations onto the game's two layouts.
class ScreenOrientationTools {
public:
    // Landscape for landscape left and right; portrait for every other value (unknown, upside down and
    // automatic rotation included).
    static MyOrientation ScreenOrientationToMyOrientation(platform::ScreenOrientation so);
    // Both landscape, or both not.
    static bool IsSameLayout(platform::ScreenOrientation leftSo, platform::ScreenOrientation rightSo);
    // Device orientations 1 to 4 give the screen orientation of the same number; face up, face down,
    // unknown and anything else give unknown.
    static platform::ScreenOrientation DeviceOrientationToScreenOrientation(
        platform::DeviceOrientation orientation);

private:
    static bool IsLandscape(platform::ScreenOrientation so);
};

}  // namespace Tervalo
