/*
 * Searches one pile by walking its card ids from the bottom and reading each card's record from
 * the table. Ids are compared directly, while rank, suit and face need the table behind the look.
 */
#include "cardtable/GameVirtualStack.h"

#include "cardtable/GameVirtualTable.h"

namespace Tervalo {

int GameVirtualStack::GetIndexOfCard(int cardId) const {
    for (int i = 0; i < GetSize(); ++i)
        if (cardList_[static_cast<size_t>(i)] == cardId) return i;
    return -1;
}

bool GameVirtualStack::CheckCardIsLast(int cardId) const {
    return !IsEmpty() && cardList_.back() == cardId;
}

SmallIdList GameVirtualStack::GetCardAndAfterCards(int cardId) const {
    SmallIdList out;
    const int index = GetIndexOfCard(cardId);
    if (index < 0) return out;
    for (int i = index; i < GetSize(); ++i) out.push_back(cardList_[static_cast<size_t>(i)]);
    return out;
}

// Gives the lowest match in the pile, not the one nearest the top.
const GameVirtualCard* GameVirtualStack::GetCardForRank(int rank) const {
    for (int8_t id : cardList_)
        if (table_->Card(id).Rank == rank) return &table_->Card(id);
    return nullptr;
}

SmallIdList GameVirtualStack::GetCardsForRank(int rank) const {
    SmallIdList out;
    for (int8_t id : cardList_)
        if (table_->Card(id).Rank == rank) out.push_back(id);
    return out;
}

// hintCard is null whenever the result is false. With isIgnoreUpCard the search ends at the first
// face-up card, even a matching one: in 5 down, 9 down, 8 up, a search for the 8 fails.
bool GameVirtualStack::IsHaveCard(int rank, int color, const GameVirtualCard*& hintCard,
                                  bool isIgnoreUpCard) const {
    hintCard = nullptr;
    for (int8_t id : cardList_) {
        const GameVirtualCard& c = table_->Card(id);
        if (isIgnoreUpCard && c.IsUp) return false;
        if (c.Rank == rank && c.Color == color) {
            hintCard = &c;
            return true;
        }
    }
    return false;
}

bool GameVirtualStack::IsHaveShowCard(const GameVirtualCard& card) const {
    for (int8_t id : cardList_) {
        const GameVirtualCard& c = table_->Card(id);
        if (c.IsUp && c.Rank == card.Rank && c.Color == card.Color) return true;
    }
    return false;
}

}  // namespace Tervalo
