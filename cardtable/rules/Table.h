#pragma once
// The card table as a plain value: the 15 piles (card ids bottom first, numbered as in Piles.h), each card's
// face and the deal's draw count. Copying it is a snapshot, and two tables are equal when every pile and
// every face is.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cardtable/rules/Cards.h"
#include "cardtable/rules/Piles.h"

namespace Tervalo::rules {

class Table {
public:
    explicit Table(int draw = 1) : draw_(draw == 3 ? 3 : 1) {}

    // The deal: piles bottom first, every top card face up and the rest face down; the stock lists bottom
    // first, so its last entry is drawn first.
    static Table Dealt(const std::array<std::vector<uint8_t>, kTableauPiles>& tableau,
                       const std::vector<uint8_t>& stockBottomFirst, int draw);

    int Draw() const { return draw_; }
    const std::vector<uint8_t>& Pile(int pile) const { return piles_[static_cast<size_t>(pile)]; }
    int Size(int pile) const { return static_cast<int>(Pile(pile).size()); }
    bool Empty(int pile) const { return Pile(pile).empty(); }
    // The card at a position of a pile, or kNoCard.
    int CardAt(int pile, int index) const;
    int Top(int pile) const { return Empty(pile) ? kNoCard : Pile(pile).back(); }
    bool FaceUp(int card) const { return up_[static_cast<size_t>(card)]; }
    // The lowest face-up card's position, or -1.
    int FirstUpIndex(int pile) const;
    // The pile that holds the card, or -1.
    int PileOf(int card) const;
    int IndexOf(int card) const;
    // The lowest waste slot that holds cards (its top is the playable waste card), or -1.
    int PlayableWastePile() const;
    int CardCount() const;

    // Plain edits, no rule asked (laying out a position, undo).
    void Place(int pile, int card, bool faceUp);
    void Remove(int card);
    void Insert(int pile, int index, int card);
    // A card id outside the deck (the kNoCard of an empty pile's top) changes nothing.
    void SetFaceUp(int card, bool up) {
        if (card >= 0 && card < kCards) up_[static_cast<size_t>(card)] = up;
    }
    void Clear();

    bool operator==(const Table&) const = default;
    // One line per pile that holds cards: "3: 8C 2C | 5H" (face-down cards left of "|").
    std::string ToString() const;

private:
    std::array<std::vector<uint8_t>, kPiles> piles_;
    std::array<bool, kCards> up_{};
    int draw_;
};

}  // namespace Tervalo::rules
