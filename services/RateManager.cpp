#include "services/RateManager.h"

#include "platform/device/StorePage.h"

namespace Tervalo {

void RateManager::ShowRate(const std::string& /*appId*/) {
    platform::StorePage::OpenStorePage();
}

}  // namespace Tervalo
