#pragma once

namespace Tervalo {

// Payload of Game_Card_Move: the pile that received the first moved card, and whether the wand moved it.
struct HandleEventAfterCardMoveData {
    int StackID = 0;
    bool IsMagic = false;
};

}  // namespace Tervalo
