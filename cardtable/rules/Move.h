#pragma once
// One move of the player: a touch of the stock, or the card at `index` of pile `from` (with every card above
// it) onto pile `to`. The text form is the deal files' token: "M:14" for the stock, "T:from-index-to".
#include <optional>
#include <string>
#include <string_view>

#include "cardtable/rules/Piles.h"

namespace Tervalo::rules {

struct Move {
    enum class Kind { StockTouch, Cards };
    Kind kind = Kind::StockTouch;
    int from = kStock;
    int index = 0;
    int to = kStock;

    static Move Touch() { return {}; }
    static Move Cards(int from, int index, int to) { return {Kind::Cards, from, index, to}; }
    bool IsTouch() const { return kind == Kind::StockTouch; }
    bool operator==(const Move&) const = default;

    std::string ToString() const;
    // Nothing, with the reason in *error, unless the text is one token of either form.
    static std::optional<Move> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Tervalo::rules
