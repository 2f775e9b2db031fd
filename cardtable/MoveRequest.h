#pragma once
#include <vector>

namespace Tervalo {

class Card;
class Stack;

// One call of the move routine: which cards go where, how the undo history hears of it and how the cards
// travel. Every `ShareData::MoveToStack` form makes one, so what a drop does reads in one place.
struct MoveRequest {
    std::vector<Card*> cards;
    std::vector<Stack*> destinations;  // one per card
    // How it is recorded: 0 as a move of its own, ShareData::OPTION_UNDO as an undo played back,
    // OPTION_NO_RECORD not at all, OPTION_REVERSED_RECORD as a move with the cards in reverse order.
    int option = 0;
    bool animate = true;
    double duration = 0;
    bool isMagic = false;  // the wand's move: no record, face turned up, the landing without its combo
};

}  // namespace Tervalo
