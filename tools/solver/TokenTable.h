#pragma once
// A plain model of the card table that plays designer move tokens the way the game's table does: the three
// waste slots with their shifts, the pile ids, the pick-up and placement rules. The solver writes its
// solutions through it, so every token it prints has been played once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Deal.h"

namespace solver {

class TokenTable {
public:
    TokenTable(const DealOrder& deal, int draw);

    // Plays one token; false with a reason when the game would not allow it (the table is then unchanged
    // only for tokens that were refused before anything moved, which is every refusal here).
    bool Apply(std::string_view token, std::string* error);
    bool Won() const;

    const std::vector<uint8_t>& Pile(int id) const { return piles_[static_cast<size_t>(id)]; }
    bool FaceUp(int card) const { return up_[static_cast<size_t>(card)]; }
    int StockTouches() const { return touches_; }
    int TurnBacks() const { return turnBacks_; }

    // The lowest waste slot that holds cards (its top card is the playable waste card), or -1.
    int PlayableWastePile() const;
    // The foundation that takes this card now (its suit's pile, or the first empty one for an Ace), or -1.
    int FoundationFor(int card) const;
    // The foundation that holds this suit, or -1.
    int FoundationOfSuit(int suit) const;

    static std::string TouchToken() { return "M:14"; }
    static std::string MoveToken(int from, int index, int to);

private:
    bool StockTouch(std::string* error);
    bool MoveCards(int from, int index, int to, std::string* error);
    void Shift();
    void MoveTop(int from, int to);

    std::array<std::vector<uint8_t>, kPiles> piles_;
    std::array<bool, kCards> up_{};
    int draw_;
    int touches_ = 0;
    int turnBacks_ = 0;
};

}  // namespace solver
