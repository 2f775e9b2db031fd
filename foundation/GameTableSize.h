#pragma once

namespace Tervalo {

enum class MyOrientation;

// The reference canvas and the card-table size the screens are laid out against. The card table owns the
// numbers (ShareData forwards to these); they live here so the screen bases can read them without the table.
class GameTableSize {
public:
    static constexpr int RESOURCE_SCREEN_WIDTH = 1080;
    static constexpr int RESOURCE_SCREEN_HEIGHT = 1920;
    // The long side widens with the screen up to 7:3: beyond that the landscape cards, sized by the width,
    // would stack the four foundations past the table's bottom.
    static constexpr int MAX_REFERENCE_SCREEN_HEIGHT = 2520;

    // Reference size (0 until first asked) and the card-table size in portrait terms.
    static inline int referenceScreenWidth = 0;
    static inline int referenceScreenHeight = 0;
    static inline int gameTableWidth = 0;
    static inline int gameTableHeight = 0;

    // Forgets the cached reference size and the table size.
    static void Clear();

    // Screen sides as held in portrait, and the reference canvas they give.
    static int ScreenWidth();
    static int ScreenHeight();
    static int GetReferenceScreenHeight();
    static int GetReferenceScreenWidth();
    static int GetMaxReferenceScreenSzie();
    static int ReferenceHeightFor(int screenWidth, int screenHeight);
    static int ReferenceWidthFor(int screenWidth, int screenHeight);
    // The reference canvas less the insets of the bars around the table, held in portrait terms.
    static void SetGameTableSize(MyOrientation orientation, int left, int right, int top, int bottom);
    static int GetGameTableWidth(bool landscape);
    static int GetGameTableHeight(bool landscape);
};

}  // namespace Tervalo
