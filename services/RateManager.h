#pragma once
#include <string>

#include "foundation/SingletonComponent.h"
#include "platform/device/StorePage.h"

namespace Tervalo {

// The store-rating service: remembers whether the player has been through the rating prompt and opens
// this app's page in the store.
class RateManager : public SingletonComponent<RateManager> {
public:
    static constexpr const char* kObjectName = "RateManager";
    static constexpr const char* kStorePrefix = platform::StorePage::kStorePrefix;
    // An integer of the preference store; absent means not asked.
    static constexpr const char* Prefs_RateState = "PrefsRateState_Tobrin";

    int hadRate = 0;  // 1 once the player has been through the prompt

    // True while the player has not been asked.
    bool IsShowRate() const { return hadRate == 0; }
    // Marks the player as asked, stores 1 and flushes the store at once.
    void SetRateState();
    // The argument is not used. Nothing is reported back.
    void ShowRate(const std::string& appId);

protected:
    void Init() override;
};

}  // namespace Tervalo
