#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

// One deal: a row of a deal table ("Level_1" draw one, "Level_3" draw three). Row ids follow difficulty
// (row 1 is the easiest); the played-deal record names deals by Code. A query fills only the fields of the
// columns it selects; the others stay 0 or absent.
struct Level {
    int Id = 0;
    int Code = 0;
    int Step = 0;
    // The 52 card ids in dealing order, joined with ",".
    std::optional<std::string> Cards;
    int Active = 0;

    // The card ids of Cards in order; nothing when Cards is empty or absent. A part that is not a decimal
    // integer throws std::invalid_argument; white space around a number is accepted.
    std::optional<std::vector<int>> GetCardIds() const;
    // True when Cards holds each card id 0 to 51 exactly once: the only rows the table may deal.
    bool HasFullDeck() const;
    std::string ToString() const;
};

}  // namespace Tervalo
