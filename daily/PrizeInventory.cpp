/*
 * Holds one provider for the prize inventory and asks it anew on each Current() call, falling back
 * to an inventory that only logs.
 */
#include "daily/PrizeInventory.h"

#include <utility>

#include "foundation/QVLog.h"

namespace Tervalo {
namespace {
class NoInventory final : public PrizeInventory {
public:
    int32_t Count(AwardType) override { return 0; }
    void Add(AwardType kind, int32_t number) override {
        QVSdk::QVLog::Error("no prize inventory provided; not granted: " +
                            DailyAwardStruct{kind, number}.ToString());
    }
};

PrizeInventory::Provider& Slot() {
    static PrizeInventory::Provider provider;
    return provider;
}
}  // namespace

PrizeInventory::Provider PrizeInventory::Provide(Provider provider) {
    // The first call returns an empty provider; passing that back in restores the fallback.
    return std::exchange(Slot(), std::move(provider));
}

PrizeInventory& PrizeInventory::Current() {
    if (auto& provider = Slot()) return provider();
    static NoInventory none;
    return none;
}

}  // namespace Tervalo
