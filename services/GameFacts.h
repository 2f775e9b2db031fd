#pragma once
#include "foundation/Door.h"
#include "foundation/MyOrientation.h"

namespace Tervalo {

// What the services read of the game scene above them beyond the deal counters (which come through the
// catalogue's PlayerProgress door): the layout orientation, for the landscape banner rule and the
// orientation events. The game scene provides it at start-up (TableDoors::Install); without it the layout
// reads as portrait, with one warning.
class GameFacts {
public:
    virtual ~GameFacts() = default;
    // Portrait or Landscape.
    virtual MyOrientation LayoutOrientation() = 0;

    static void Provide(Door<GameFacts>::Provider provider) { Door<GameFacts>::Provide(std::move(provider)); }
    static GameFacts& Current();
};

}  // namespace Tervalo
