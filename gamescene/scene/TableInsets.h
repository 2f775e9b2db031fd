#pragma once
#include "platform/math/Math.h"

namespace Tervalo {

// Where the game runs, as far as the table insets care.
enum class PlatformKind { Desktop, Android, IPhone, MacEditor };

// Insets of the table panel in reference units; left equals right and top equals bottom.
struct TableInsets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Only an iPhone (or the editor on a Mac) whose safe area does not start at the origin insets the
    // table: 90 on the four tall phones that need more room, 50 on every other screen; on the long sides of
    // the layout in force.
    static TableInsets For(PlatformKind kind, bool landscape, int screenWidth, int screenHeight,
                           platform::Rect safeArea);
    bool operator==(const TableInsets&) const = default;
};

}  // namespace Tervalo
