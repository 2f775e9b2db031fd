/*
 * Sends every link through OpenURL, which appends it to one process-wide list and logs it.
 */
#include "platform/device/StorePage.h"

#include "platform/log/HostLog.h"

namespace platform {

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

std::string_view StorePage::applicationIdentifier() {
    return "com.tervalo.klondike";
}

void StorePage::OpenURL(std::string_view url) {
    Opened().emplace_back(url);
    HostLog::Log("open url: " + std::string(url));
}

void StorePage::OpenStorePage() {
    OpenURL(std::string(kStorePrefix) + std::string(applicationIdentifier()));
}

// Refers to the live list, so later links show up in it and Reset empties it for whoever holds the
// reference.
const std::vector<std::string>& StorePage::openedURLs() {
    return Opened();
}

void StorePage::Reset() {
    Opened().clear();
}

}  // namespace platform
