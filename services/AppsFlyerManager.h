#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/MyGameAnalytics.h"

namespace Tervalo {

// Install attribution. Every event sent by name and value carries every name sent that way before in the
// run, each with its first value.
class AppsFlyerManager {
public:
    static AppsFlyerManager& Instance() {
        static AppsFlyerManager instance;
        return instance;
    }

    // Adds the pair when the name is new, then sends the event with the whole run's pairs.
    void Purchase(const std::string& eventName, const std::string& value);
    // Sends the event with exactly these pairs; the run's pairs are not touched.
    void Purchase(const std::string& evetName, const MyGameAnalytics::Parameters& valuePairs);

    const MyGameAnalytics::Parameters& PurchaseEvent() const { return purchaseEvent_; }
    void ResetForTests() { purchaseEvent_.clear(); }

private:
    MyGameAnalytics::Parameters purchaseEvent_;  // insertion order
};

}  // namespace Tervalo
