#pragma once
#include <cstdint>

namespace Tervalo {

// One card of the wand solver's virtual table. Plain values only: a whole table copies as one small block,
// and nothing here points at a real card or pile.
struct GameVirtualCard {
    int8_t ID = -1;  // -1: an empty entry (no card with this id on the copied table)
    int8_t Color = 0;
    int8_t Rank = 0;
    bool IsUp = false;
    int8_t Stack = -1;  // id of the virtual pile that holds the card, -1 on none

    bool IsEmptyEntry() const { return ID < 0; }
    bool IsBlack() const { return Color % 2 == 1; }
    int GetStackId() const { return Stack; }
    void SetStack(int stackId) { Stack = static_cast<int8_t>(stackId); }
    void SetIsUp(bool up) { IsUp = up; }
    void Flip(bool up) { IsUp = up; }
    void FlipUp() { IsUp = true; }
    void FlipDown() { IsUp = false; }
};

}  // namespace Tervalo
