#pragma once
#include <string>

#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The store-rating service: opens this app's page in the store.
class RateManager : public SingletonComponent<RateManager> {
public:
    static constexpr const char* kObjectName = "RateManager";
    static constexpr const char* kStorePrefix = "market://details?id=";

    // The argument is not used. Nothing is reported back.
    void ShowRate(const std::string& appId);
};

}  // namespace Tervalo
