#pragma once
// The phone's link opener and the app's own identity, as far as the game needs them: the store page.
// On the desktop and headless hosts nothing can open a store link, so each link is logged and recorded.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StorePage {
public:
    // The app's package identifier.
    static std::string_view applicationIdentifier();
    // Hands a link to the device; nothing is reported back.
    static void OpenURL(std::string_view url);
    // Opens this app's page in the store: kStorePrefix followed by the app's identifier.
    static constexpr const char* kStorePrefix = "market://details?id=";
    static void OpenStorePage();
    // Every link opened since the start (or the last reset), oldest first.
    static const std::vector<std::string>& openedURLs();
    static void Reset();
};

}  // namespace platform
