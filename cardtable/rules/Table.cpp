/*
 * Stores and edits the piles without asking any rule. Faces are kept by card id, apart from the
 * piles, so a card taken out and inserted elsewhere keeps its face until it is set again. Place
 * and Insert do not look for the card in other piles, so a move must call Remove first or the card
 * lies in two.
 */
#include "cardtable/rules/Table.h"

#include <algorithm>

namespace Tervalo::rules {

Table Table::Dealt(const std::array<std::vector<uint8_t>, kTableauPiles>& tableau,
                   const std::vector<uint8_t>& stockBottomFirst, int draw) {
    Table t(draw);
    for (int p = 0; p < kTableauPiles; ++p) {
        for (uint8_t card : tableau[static_cast<size_t>(p)]) t.Place(p, card, false);
        // Only the last card dealt to a pile is turned up; an empty pile is skipped.
        if (!t.Empty(p)) t.SetFaceUp(t.Top(p), true);
    }
    for (uint8_t card : stockBottomFirst) t.Place(kStock, card, false);
    return t;
}

int Table::CardAt(int pile, int index) const {
    // The pile is checked before Size, which indexes the array unchecked.
    if (!IsPile(pile) || index < 0 || index >= Size(pile)) return kNoCard;
    return Pile(pile)[static_cast<size_t>(index)];
}

int Table::FirstUpIndex(int pile) const {
    for (int i = 0; i < Size(pile); ++i)
        if (FaceUp(Pile(pile)[static_cast<size_t>(i)])) return i;
    return -1;
}

// Searches all the piles, as no card position is stored; IndexOf then searches the found pile
// again.
int Table::PileOf(int card) const {
    for (int p = 0; p < kPiles; ++p)
        if (std::find(Pile(p).begin(), Pile(p).end(), card) != Pile(p).end()) return p;
    return -1;
}

int Table::IndexOf(int card) const {
    const int p = PileOf(card);
    if (p < 0) return -1;
    return static_cast<int>(std::find(Pile(p).begin(), Pile(p).end(), card) - Pile(p).begin());
}

int Table::PlayableWastePile() const {
    for (int s = kWasteNewest; s <= kWasteOldest; ++s)
        if (!Empty(s)) return s;
    return -1;
}

int Table::CardCount() const {
    int n = 0;
    for (const auto& p : piles_) n += static_cast<int>(p.size());
    return n;
}

void Table::Place(int pile, int card, bool faceUp) {
    piles_[static_cast<size_t>(pile)].push_back(static_cast<uint8_t>(card));
    SetFaceUp(card, faceUp);
}

// Erases every copy of the id, and an id that lies nowhere changes nothing.
void Table::Remove(int card) {
    for (auto& p : piles_) std::erase(p, static_cast<uint8_t>(card));
}

void Table::Insert(int pile, int index, int card) {
    auto& p = piles_[static_cast<size_t>(pile)];
    // A negative index goes to the bottom and one past the end to the top.
    const auto at = std::min(static_cast<size_t>(std::max(index, 0)), p.size());
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(card));
}

// The draw count stays. Faces are reset too, because they take part in comparing tables.
void Table::Clear() {
    for (auto& p : piles_) p.clear();
    up_.fill(false);
}

std::string Table::ToString() const {
    std::string out;
    for (int p = 0; p < kPiles; ++p) {
        if (Empty(p)) continue;
        out += std::to_string(p) + ":";
        bool upSeen = false;
        for (uint8_t card : Pile(p)) {
            // The bar goes before the first face-up card, but not at the very start: a pile that
            // is wholly face up, or wholly face down, has none.
            if (FaceUp(card) && !upSeen && card != Pile(p).front()) out += " |";
            upSeen = upSeen || FaceUp(card);
            out += ' ';
            out += CardName(card);
        }
        out += "\n";
    }
    return out;
}

}  // namespace Tervalo::rules
