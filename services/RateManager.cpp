/*
 * Keeps the rating state in hadRate, loaded by Init and written through to the preference store by
 * SetRateState.
 */
#include "services/RateManager.h"

#include "platform/device/StorePage.h"
#include "platform/prefs/PrefStore.h"

namespace Tervalo {

void RateManager::Init() {
    // An absent key gives 0, so IsShowRate is true.
    hadRate = platform::PrefStore::Instance().GetInt(Prefs_RateState, 0);
}

void RateManager::SetRateState() {
    hadRate = 1;
    auto& store = platform::PrefStore::Instance();
    store.SetInt(Prefs_RateState, 1);
    store.Flush();
}

void RateManager::ShowRate(const std::string& /*appId*/) {
    platform::StorePage::OpenStorePage();
}

}  // namespace Tervalo
