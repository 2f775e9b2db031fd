#pragma once
#include <cstdint>
#include <functional>

namespace Tervalo {

// The coin balance as the pet game pays into it (prizes, sales) and takes from it. The balance belongs to
// the game scene's controller, which sits above the pet game, so it installs itself here. Without it (no
// scene loaded, tests) an amount goes straight to the stored balance "Coin", never below 0, without a
// flush, and the first such payment logs one warning: no coin is lost.
class PetCoins {
public:
    // Gives false when it has no controller to take the amount (the fallback then applies).
    using Adder = std::function<bool(int32_t)>;
    static void Provide(Adder adder);
    // Adds a signed amount.
    static void AddCoin(int32_t num);
};

}  // namespace Tervalo
