#pragma once
#include <string>

#include "foundation/SingletonComponent.h"
#include "platform/device/StorePage.h"

namespace Tervalo {

// The store-rating service: opens this app's page in the store.
class RateManager : public SingletonComponent<RateManager> {
public:
    static constexpr const char* kObjectName = "RateManager";
    static constexpr const char* kStorePrefix = platform::StorePage::kStorePrefix;

    // The argument is not used. Nothing is reported back.
    void ShowRate(const std::string& appId);
};

}  // namespace Tervalo
