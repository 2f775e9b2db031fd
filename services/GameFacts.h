#pragma once
#include <functional>

#include "foundation/MyOrientation.h"

namespace Tervalo {

// What the services read of the game above them: the profile's deal counters (the interstitial gate, the
// first-game and game-number events) and the layout orientation (the landscape banner rule, the
// orientation events). The game scene provides it at start-up; the services sit below it and ask here.
class GameFacts {
public:
    virtual ~GameFacts() = default;
    // Deals started, of every kind.
    virtual int PlayTime() = 0;
    // Classic and winnable deals started.
    virtual int ClassicPlayTime() = 0;
    // Portrait or Landscape.
    virtual MyOrientation LayoutOrientation() = 0;

    // The provider is asked on every use, so a profile created on first use is created here.
    using Provider = std::function<GameFacts&()>;
    static void Provide(Provider provider);
    // The provided facts; without a provider no deals and portrait, with one warning.
    static GameFacts& Current();
};

}  // namespace Tervalo
