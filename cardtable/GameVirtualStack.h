#pragma once
#include <cstdint>
#include <span>

#include "cardtable/SmallIdList.h"

namespace Tervalo {

struct GameVirtualCard;
struct GameVirtualTable;

// A read-only look at one pile of a virtual table: its kind, its id and its cards bottom first. The pile's
// cards live in the table, so the look is only good while the table is unchanged.
class GameVirtualStack {
public:
    GameVirtualStack(const GameVirtualTable& table, int id);

    int StackType = 0;
    int Id = -1;

    int GetSize() const { return static_cast<int>(cardList_.size()); }
    bool IsEmpty() const { return cardList_.empty(); }
    // Cards by position; none (nullptr) outside the pile.
    const GameVirtualCard* GetTopCard() const;
    const GameVirtualCard* GetCard(int index) const;
    const GameVirtualCard* GetCardFromTop(int index) const;
    const GameVirtualCard* GetFirstUpCard() const;
    int GetIndexOfCard(int cardId) const;
    bool CheckCardIsLast(int cardId) const;
    // The card and every card above it, bottom to top; empty when the card is not here.
    SmallIdList GetCardAndAfterCards(int cardId) const;
    const GameVirtualCard* GetCardForRank(int rank) const;
    SmallIdList GetCardsForRank(int rank) const;
    // The card of that rank and suit, bottom up; with isIgnoreUpCard only below the first face-up card.
    bool IsHaveCard(int rank, int color, const GameVirtualCard*& hintCard, bool isIgnoreUpCard) const;
    bool IsHaveShowCard(const GameVirtualCard& card) const;
    std::span<const int8_t> GetAllCards() const { return cardList_; }

private:
    const GameVirtualTable* table_;
    std::span<const int8_t> cardList_;
};

}  // namespace Tervalo
