#pragma once
#include <cstdint>
#include <functional>

namespace Tervalo {

// Payload of UI_Menu_RefreshAddPropertyData: a change of one prop count that the in-game button bar adds to
// the inventory. Each sender keeps one and reuses it for every message.
struct UIMenuRefreshAddPropertyData {
    // 0 magic wand, 1 hint, 2 undo.
    int32_t PropertyType = 0;
    // Props to add; 0 for a display refresh only.
    int32_t PropertyNumber = 0;
    // The bar shows the new count and marks at once.
    bool isRefresUI = true;
    // Kept by the magic-wand offer; no receiver runs it.
    std::function<void()> addcallbackCallBack;
};

}  // namespace Tervalo
