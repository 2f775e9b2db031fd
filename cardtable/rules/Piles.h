#pragma once
// The one numbering of the table's piles: the scene's piles, the wand's virtual table, the solver and the
// deal files' move tokens all use it.
//
//   0..6   tableau, left to right
//   7..10  foundations (any suit may start any of them; an ace takes the first empty one asked)
//   11..13 the waste in three slots: 11 holds the newest cards, 12 the ones before, 13 the oldest;
//          the playable waste card is the top of the lowest slot that holds cards
//   14     the stock
#include <string>

namespace Tervalo::rules {

enum class PileKind { Tableau, Foundation, Waste, Stock, None };

constexpr int kFirstTableau = 0;
constexpr int kLastTableau = 6;
constexpr int kTableauPiles = 7;
constexpr int kFirstFoundation = 7;
constexpr int kLastFoundation = 10;
constexpr int kFoundations = 4;
constexpr int kWasteNewest = 11;
constexpr int kWasteMiddle = 12;
constexpr int kWasteOldest = 13;
constexpr int kStock = 14;
constexpr int kPiles = 15;

constexpr bool IsPile(int pile) {
    return pile >= 0 && pile < kPiles;
}
constexpr bool IsTableau(int pile) {
    return pile >= kFirstTableau && pile <= kLastTableau;
}
constexpr bool IsFoundation(int pile) {
    return pile >= kFirstFoundation && pile <= kLastFoundation;
}
constexpr bool IsWaste(int pile) {
    return pile >= kWasteNewest && pile <= kWasteOldest;
}
constexpr bool IsStock(int pile) {
    return pile == kStock;
}
constexpr PileKind KindOf(int pile) {
    if (IsTableau(pile)) return PileKind::Tableau;
    if (IsFoundation(pile)) return PileKind::Foundation;
    if (IsWaste(pile)) return PileKind::Waste;
    if (IsStock(pile)) return PileKind::Stock;
    return PileKind::None;
}

// "tableau 3", "foundation 7", "waste 12", "stock"; "pile 20" for an id that names no pile.
std::string PileName(int pile);

}  // namespace Tervalo::rules
