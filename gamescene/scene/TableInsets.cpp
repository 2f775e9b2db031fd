/*
 * Chooses the table panel's insets from platform, safe area and exact screen size.
 */
#include "gamescene/scene/TableInsets.h"

#include <cmath>
#include <limits>

namespace Tervalo {

TableInsets TableInsets::For(PlatformKind kind, bool landscape, int screenWidth, int screenHeight,
                             platform::Rect safeArea) {
    TableInsets insets;
    if (kind != PlatformKind::IPhone && kind != PlatformKind::MacEditor) return insets;
    // The smallest normal float makes this practically a test for zero.
    const float tiny = std::numeric_limits<float>::min();
    if (std::fabs(safeArea.x) <= tiny && std::fabs(safeArea.y) <= tiny) return insets;
    auto is = [&](int w, int h) { return screenWidth == w && screenHeight == h; };
    // Both orientations are listed: 1179 x 2556 in portrait gives 90 at top and bottom.
    const bool tall = is(1179, 2556) || is(2556, 1179) || is(1290, 2796) || is(2796, 1290);
    const int c = tall ? 90 : 50;
    if (landscape) {
        insets.left = insets.right = c;
    } else {
        insets.top = insets.bottom = c;
    }
    return insets;
}

}  // namespace Tervalo
