/*
 * Turns the stored card and pile ids into objects through ShareData at each call, so the pair
 * itself holds no pointers; ToString leaves the card's text empty when no card is found.
 */
#include "cardtable/CardAndStack.h"

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"

namespace Tervalo {

CardAndStack::CardAndStack(const Card& card, const Stack& stack) : cardId_(card.Id), stackId_(stack.Id()) {}

Card* CardAndStack::GetCard() const {
    return ShareData::CardAt(cardId_);
}

Stack* CardAndStack::GetStack() const {
    return ShareData::StackAt(stackId_);
}

std::string CardAndStack::ToString() const {
    const Card* card = GetCard();
    return "[CardAndStack] card = " + (card ? card->ToString() : std::string()) +
           " , stackId = " + std::to_string(stackId_);
}

}  // namespace Tervalo
