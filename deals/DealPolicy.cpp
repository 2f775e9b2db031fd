/*
 * Supplies fixed default deal policy values and hands them to Door as the fallback for when no
 * provider has been set.
 */
#include "deals/DealPolicy.h"

namespace Tervalo {

namespace {
class DefaultPolicy final : public DealPolicy {
public:
    int GetDefultRandomPlayTime() override { return 40; }
    double GetWinningDealRate() override { return 0.5; }
    int RandomDealPlayTimes() override { return 40; }
};
}  // namespace

DealPolicy& DealPolicy::Current() {
    static DefaultPolicy fallback;
    return Door<DealPolicy>::Current(fallback, "deal policy");
}

}  // namespace Tervalo
