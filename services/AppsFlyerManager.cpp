/*
 * Starts the attribution service and forwards purchase events to it; the single-value Purchase
 * gathers its pairs in purchaseEvent_ across calls, while the list form leaves that store alone.
 */
#include "services/AppsFlyerManager.h"

#include <algorithm>

#include "services/sim/SimAttributionService.h"

#ifndef KLONDIKE_ATTRIBUTION_DEV_KEY
#define KLONDIKE_ATTRIBUTION_DEV_KEY ""
#endif

namespace Tervalo {

std::string AppsFlyerManager::BuildDevKey() {
    return KLONDIKE_ATTRIBUTION_DEV_KEY;
}

void AppsFlyerManager::Init() {
    auto& service = SimAttributionService::Instance();
    service.StartAdRevenue();
    service.Init({BuildDevKey(), "", false, false});
}

void AppsFlyerManager::Purchase(const std::string& eventName, const std::string& value) {
    const bool known = std::any_of(purchaseEvent_.begin(), purchaseEvent_.end(),
                                   [&](const auto& pair) { return pair.first == eventName; });
    // After ("a", "1") and ("b", "2") the second event carries both pairs; a later ("a", "9")
    // sends them again with a still "1".
    if (!known) purchaseEvent_.emplace_back(eventName, value);
    SimAttributionService::Instance().SendEvent(eventName, purchaseEvent_);
}

void AppsFlyerManager::Purchase(const std::string& evetName, const Parameters& valuePairs) {
    SimAttributionService::Instance().SendEvent(evetName, valuePairs);
}

}  // namespace Tervalo
