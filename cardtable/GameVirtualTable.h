#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "cardtable/GameVirtualCard.h"
#include "cardtable/GameVirtualStack.h"
#include "cardtable/rules/KlondikeRules.h"

namespace Tervalo {

// The wand solver's copy of the card table: the cards by id and, in one array, the ids of every pile's
// cards pile after pile (each pile bottom first). Copying the struct is the solver's snapshot.
struct GameVirtualTable {
    static constexpr int kMaxCards = rules::kCards;
    static constexpr int kMaxStacks = rules::kPiles;
    // Pile ids by kind: the rules core's numbering.
    static constexpr int kFirstTableau = rules::kFirstTableau;
    static constexpr int kLastTableau = rules::kLastTableau;
    static constexpr int kFirstFoundation = rules::kFirstFoundation;
    static constexpr int kLastFoundation = rules::kLastFoundation;
    static constexpr int kSlot11 = rules::kWasteNewest;
    static constexpr int kSlot12 = rules::kWasteMiddle;
    static constexpr int kSlot13 = rules::kWasteOldest;
    static constexpr int kStock = rules::kStock;

    std::array<GameVirtualCard, kMaxCards> Cards{};
    std::array<int8_t, kMaxCards> order{};        // card ids of all piles, pile 0 first
    std::array<uint8_t, kMaxStacks + 1> start{};  // pile p holds order[start[p]] .. order[start[p + 1] - 1]
    std::array<int8_t, kMaxStacks> stackTypes{};  // the real piles' kinds, copied along
    uint16_t stockMask = 0;                       // piles on which a card lies face down
    uint16_t wasteMask = 0;                       // piles on which a card lies face up
    int8_t cardLen = 0;
    int8_t stackCount = 0;

    // Empties the table and sizes it; every card entry becomes empty and every pile gets the default kinds.
    void Reset(int cards, int stacks);

    int CardCount() const { return cardLen; }
    int StackCount() const { return stackCount; }
    bool HasStack(int id) const { return id >= 0 && id < stackCount; }
    const GameVirtualCard& Card(int id) const { return Cards[static_cast<size_t>(id)]; }
    GameVirtualCard& Card(int id) { return Cards[static_cast<size_t>(id)]; }
    GameVirtualStack Stack(int id) const { return GameVirtualStack(*this, id); }
    std::span<const int8_t> CardsOf(int stackId) const {
        if (!HasStack(stackId)) return {};
        const size_t from = start[static_cast<size_t>(stackId)];
        return {order.data() + from, start[static_cast<size_t>(stackId) + 1] - from};
    }

    // Appends the card to the pile and applies the pile's face rule (stock down, waste up).
    void AddCard(int stackId, int cardId);
    // Takes the card out of its pile; the cards above it close up. Nothing for a card on no pile.
    void RemoveFromCurrentStack(int cardId);
    bool IsTopCard(int cardId) const;
    bool IsFirstCard(int cardId) const;
    int GetIndexOnStack(int cardId) const;

    // The virtual moves: each card leaves its pile, lands on its destination and ends face up; then the
    // waste slots close their gaps.
    void MoveToStack(std::span<const int8_t> cardIds, std::span<const int8_t> destinations);
    void MoveToStack(int cardId, int destination);
    void MoveToStack(std::span<const int8_t> cardIds, int destination);
    void DoCheckEmptyDiscardStack(int discard1, int discard2, int discard3);

    // CardTest(stackId, card, true) with the pile looked at once: the look-ahead tests every waste and
    // stock card against the same pile at each step. The wand's tests hold it equal to the rules core.
    struct TopTest {
        enum class Kind : uint8_t { Never, King, Ace, Alternating, SameSuit };
        Kind kind = Kind::Never;
        int8_t rank = 0;   // the rank a card needs
        int8_t color = 0;  // the reference card's suit
        bool operator()(const GameVirtualCard& card) const {
            switch (kind) {
                case Kind::Never:
                    return false;
                case Kind::King:
                    return card.Rank == 13;
                case Kind::Ace:
                    return card.Rank == 1;
                case Kind::Alternating:
                    return card.Rank == rank && card.Color % 2 != color % 2;
                case Kind::SameSuit:
                    return card.Rank == rank && card.Color == color;
            }
            return false;
        }
    };
    TopTest TopTestFor(int stackId) const;

    // Placement on virtual records: the rules core's placement with the table's pile kinds by id.
    bool CardTest(int stackId, const GameVirtualCard& card, bool isTop) const;
    bool IsConnect(const GameVirtualCard& card, int destination) const;
    bool Test(const GameVirtualCard& card, int destination) const;
    bool IsConnectFromFirstUpCard(const GameVirtualCard& card, int destination) const;

    enum class PlayMode { ALTERNATING_COLOR, SAME_FAMILY };
    enum class PlayMode3 { ASCENDING, DESCENDING };
    bool CanCardBePlaced(int stackId, const GameVirtualCard& card, PlayMode mode, PlayMode3 direction,
                         bool isTop) const {
        return CanCardBePlaced(stackId, card, mode, direction, false, isTop);
    }
    bool CanCardBePlaced(int stackId, const GameVirtualCard& card, PlayMode mode, PlayMode3 direction,
                         bool wrap, bool isTop) const;

private:
    void UpdateFilpState(int stackId, GameVirtualCard& card) const;
};

// The pile looks are made and read in the solver's innermost loops.
inline GameVirtualStack::GameVirtualStack(const GameVirtualTable& table, int id) : table_(&table) {
    if (!table.HasStack(id)) return;
    Id = id;
    StackType = table.stackTypes[static_cast<size_t>(id)];
    cardList_ = table.CardsOf(id);
}

inline const GameVirtualCard* GameVirtualStack::GetTopCard() const {
    return GetCardFromTop(0);
}

inline const GameVirtualCard* GameVirtualStack::GetCard(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &table_->Card(cardList_[static_cast<size_t>(index)]);
}

inline const GameVirtualCard* GameVirtualStack::GetCardFromTop(int index) const {
    return GetCard(GetSize() - 1 - index);
}

inline const GameVirtualCard* GameVirtualStack::GetFirstUpCard() const {
    for (int8_t id : cardList_)
        if (table_->Card(id).IsUp) return &table_->Card(id);
    return nullptr;
}

}  // namespace Tervalo
