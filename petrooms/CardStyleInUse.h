#pragma once
#include <cstdint>

namespace Tervalo {

// Puts a card style in use from the shop: the style is stored (flushed), the back chosen in the card
// appearance panel is cleared so the table shows the style's own back with its faces, and the game scene
// is told to redraw the cards.
class CardStyleInUse {
public:
    static void Use(int32_t style);
};

}  // namespace Tervalo
