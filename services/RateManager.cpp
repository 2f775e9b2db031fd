#include "services/RateManager.h"

#include "platform/device/StorePage.h"

namespace Tervalo {

void RateManager::ShowRate(const std::string& /*appId*/) {
    platform::StorePage::OpenURL(std::string(kStorePrefix) +
                                 std::string(platform::StorePage::applicationIdentifier()));
}

}  // namespace Tervalo
