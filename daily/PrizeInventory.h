#pragma once
#include <cstdint>
#include <functional>

#include "foundation/DailyAwardStruct.h"

namespace Tervalo {

// Where prizes go: the prop inventory and the coin balance. Both belong to the pet game, which sits above
// the daily screens, so it provides them through this door at start-up.
class PrizeInventory {
public:
    virtual ~PrizeInventory() = default;
    // The prop count (Magic, Hint, Undo) or the coin balance (Coin) before a grant.
    virtual int32_t Count(AwardType kind) = 0;
    // Adds the amount of one of those four kinds.
    virtual void Add(AwardType kind, int32_t number) = 0;

    using Provider = std::function<PrizeInventory&()>;
    // Gives the provider it replaces, so a test can put it back.
    static Provider Provide(Provider provider);
    // The provided inventory; without one, an inventory that holds nothing and logs one error line per
    // grant it cannot make, so the prize is never reported as paid silently.
    static PrizeInventory& Current();
};

}  // namespace Tervalo
