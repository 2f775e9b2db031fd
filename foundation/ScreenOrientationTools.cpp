/*
 * Stateless conversions between orientation values. Both layout questions go through IsLandscape,
 * so the mapping and the comparison can't disagree on what counts as landscape.
 */
#include "foundation/ScreenOrientationTools.h"

namespace Tervalo {

using platform::DeviceOrientation;
using platform::ScreenOrientation;

bool ScreenOrientationTools::IsLandscape(ScreenOrientation so) {
    return so == ScreenOrientation::LandscapeLeft || so == ScreenOrientation::LandscapeRight;
}

MyOrientation ScreenOrientationTools::ScreenOrientationToMyOrientation(ScreenOrientation so) {
    return IsLandscape(so) ? MyOrientation::Landscape : MyOrientation::Portrait;
}

bool ScreenOrientationTools::IsSameLayout(ScreenOrientation leftSo, ScreenOrientation rightSo) {
    // Compares the two answers, not the values: Portrait and Unknown are the same layout (false ==
    // false), LandscapeLeft and Portrait are not.
    return IsLandscape(leftSo) == IsLandscape(rightSo);
}

ScreenOrientation ScreenOrientationTools::DeviceOrientationToScreenOrientation(
    DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Portrait:
            return ScreenOrientation::Portrait;
        case DeviceOrientation::PortraitUpsideDown:
            return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft:
            return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight:
            return ScreenOrientation::LandscapeRight;
        // Values without a screen counterpart end here, so callers must be ready for Unknown.
        default:
            return ScreenOrientation::Unknown;
    }
}

}  // namespace Tervalo
