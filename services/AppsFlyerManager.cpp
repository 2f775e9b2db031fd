#include "services/AppsFlyerManager.h"

#include <algorithm>

namespace Tervalo {

void AppsFlyerManager::Purchase(const std::string& eventName, const std::string& value) {
    const bool known = std::any_of(purchaseEvent_.begin(), purchaseEvent_.end(),
                                   [&](const auto& pair) { return pair.first == eventName; });
    if (!known) purchaseEvent_.emplace_back(eventName, value);
    MyGameAnalytics::Deliver(MyGameAnalytics::kAttribution, eventName, purchaseEvent_);
}

void AppsFlyerManager::Purchase(const std::string& evetName, const MyGameAnalytics::Parameters& valuePairs) {
    MyGameAnalytics::Deliver(MyGameAnalytics::kAttribution, evetName, valuePairs);
}

}  // namespace Tervalo
