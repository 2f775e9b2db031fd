#pragma once

namespace Tervalo {

// The pet game's side of the daily screens' prize door: props into the data manager's inventory, coins
// through PetCoins. Installed once at start-up by the data manager.
class PetPrizeInventory {
public:
    static void Install();
};

}  // namespace Tervalo
