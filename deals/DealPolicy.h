#pragma once
#include "foundation/Door.h"

namespace Tervalo {

// The ad policy's values the choice of deals reads (GameAdHelper, in the services, provides them at
// start-up). Without a provider the policy's defaults answer, with one warning.
class DealPolicy {
public:
    virtual ~DealPolicy() = default;
    // Classic deals that take the fixed first-games list.
    virtual int GetDefultRandomPlayTime() = 0;
    // The share of late Normal deals kept as catalogue deals.
    virtual double GetWinningDealRate() = 0;
    // Deals started before a Normal deal may be shuffled.
    virtual int RandomDealPlayTimes() = 0;

    static void Provide(Door<DealPolicy>::Provider provider) {
        Door<DealPolicy>::Provide(std::move(provider));
    }
    static DealPolicy& Current();
};

}  // namespace Tervalo
