#pragma once
#include <string>

#include "foundation/SingletonComponent.h"
#include "services/sim/EventSink.h"

namespace Tervalo {

// Install attribution, on its own scene object "AppsFlyerObject". Its creation starts the attribution
// service (simulated: SimAttributionService) with the developer key of the build setting
// KLONDIKE_ATTRIBUTION_DEV_KEY (empty unless the build gives one), an empty app id and the ad-revenue
// module; debug mode and conversion-data reports stay off. The key reaches no log, journal or file.
class AppsFlyerManager : public SingletonComponent<AppsFlyerManager> {
public:
    using Parameters = EventSink::Parameters;
    static constexpr const char* kObjectName = "AppsFlyerObject";

    // Adds the pair when the name is new in this run, then sends the event with the whole run's pairs,
    // each name with its first value.
    void Purchase(const std::string& eventName, const std::string& value);
    // Sends the event with exactly these pairs; the run's pairs are not touched.
    void Purchase(const std::string& evetName, const Parameters& valuePairs);

    const Parameters& PurchaseEvent() const { return purchaseEvent_; }
    void ResetForTests() { purchaseEvent_.clear(); }
    // The build's developer key (tests check that it reaches nothing).
    static std::string BuildDevKey();

protected:
    void Init() override;

private:
    Parameters purchaseEvent_;  // insertion order
};

}  // namespace Tervalo
