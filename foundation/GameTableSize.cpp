/*
 * Scales the device screen to a reference canvas of at least 1080 by 1920 and keeps the card-table
 * size left after the bars. Sizes are held as if the device stood upright, and callers pass
 * landscape to get them turned. The canvas is computed on first request and then kept; the table
 * getters give 0 until SetGameTableSize has run.
 */
#include "foundation/GameTableSize.h"

#include <algorithm>
#include <cstdint>

#include "foundation/MyOrientation.h"
#include "platform/ui/Screen.h"

namespace Tervalo {

namespace {
bool LandscapeScreen() {
    const auto o = platform::Screen::orientation();
    return o == platform::ScreenOrientation::LandscapeLeft ||
           o == platform::ScreenOrientation::LandscapeRight;
}
}  // namespace

void GameTableSize::Clear() {
    referenceScreenWidth = 0;
    referenceScreenHeight = 0;
    gameTableWidth = 0;
    gameTableHeight = 0;
}

int GameTableSize::ScreenWidth() {
    return LandscapeScreen() ? platform::Screen::height() : platform::Screen::width();
}

int GameTableSize::ScreenHeight() {
    return LandscapeScreen() ? platform::Screen::width() : platform::Screen::height();
}

int GameTableSize::ReferenceHeightFor(int screenWidth, int screenHeight) {
    // Scales so that the width becomes 1080: 1080 by 2400 gives 2400, 1080 by 2640 is capped at
    // 2520, and 1536 by 2048 gives 1440, raised to 1920. A width of 0 also ends at 1920.
    const int h =
        screenWidth == 0 ? 0 : static_cast<int>(static_cast<int64_t>(screenHeight) * 1080 / screenWidth);
    return std::clamp(h, RESOURCE_SCREEN_HEIGHT, MAX_REFERENCE_SCREEN_HEIGHT);
}

int GameTableSize::ReferenceWidthFor(int screenWidth, int screenHeight) {
    // Widens only on screens squatter than 9:16: 1536 by 2048 gives 1440, while 1080 by 2400 gives
    // 864 and is raised to 1080.
    const int w =
        screenHeight == 0 ? 0 : static_cast<int>(static_cast<int64_t>(screenWidth) * 1920 / screenHeight);
    return std::max(w, RESOURCE_SCREEN_WIDTH);
}

int GameTableSize::GetReferenceScreenHeight() {
    if (referenceScreenHeight == 0) referenceScreenHeight = ReferenceHeightFor(ScreenWidth(), ScreenHeight());
    return referenceScreenHeight;
}

int GameTableSize::GetReferenceScreenWidth() {
    if (referenceScreenWidth == 0) referenceScreenWidth = ReferenceWidthFor(ScreenWidth(), ScreenHeight());
    return referenceScreenWidth;
}

int GameTableSize::GetMaxReferenceScreenSzie() {
    return std::max(GetReferenceScreenWidth(), GetReferenceScreenHeight());
}

void GameTableSize::SetGameTableSize(MyOrientation orientation, int left, int right, int top, int bottom) {
    if (orientation == MyOrientation::Portrait) {
        gameTableWidth = GetReferenceScreenWidth() - left - right;
        gameTableHeight = GetReferenceScreenHeight() - top - bottom;
    } else if (orientation == MyOrientation::Landscape) {
        // On a turned device the top and bottom bars eat into the short side, which is the
        // portrait width.
        gameTableWidth = GetReferenceScreenWidth() - top - bottom;
        gameTableHeight = GetReferenceScreenHeight() - left - right;
    }
}

int GameTableSize::GetGameTableWidth(bool landscape) {
    return landscape ? gameTableHeight : gameTableWidth;
}

int GameTableSize::GetGameTableHeight(bool landscape) {
    return landscape ? gameTableWidth : gameTableHeight;
}

}  // namespace Tervalo
