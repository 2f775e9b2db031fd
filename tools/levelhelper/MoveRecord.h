#pragma once
// One move of a designer deal's known solution: "M:14" touches the stock, "T:3-4-10" moves the card at
// index 4 of pile 3 (and the cards above it) to pile 10.
#include <optional>
#include <string>
#include <string_view>

namespace Tervalo {

struct MoveRecord {
    static constexpr int MoveCard = 1;
    static constexpr int DealCard = 2;

    int type = 0;
    int fromStackId = 0;
    int fromStackIndex = 0;
    int toStackId = 0;

    // Nothing for an empty token or one that does not split into exactly two parts at ":"; a number that
    // does not parse throws std::invalid_argument.
    static std::optional<MoveRecord> Parse(std::string_view move);
    std::string ToString() const;
};

}  // namespace Tervalo
