/*
 * Converts between card ids and short names such as "10H", using one rank table and one suit
 * string whose order must match the id layout.
 */
#include "cardtable/rules/Cards.h"

#include <cctype>

namespace Tervalo::rules {

namespace {
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuits = "CHSD";
}  // namespace

std::string CardName(int card) {
    if (!IsCard(card)) return "none";
    return std::string(kRanks[RankOf(card) - 1]) + kSuits[static_cast<size_t>(SuitOf(card))];
}

// "10h" splits into suit "H" at position 1 and rank "10", giving 1 * 13 + 10 - 1 = 22. "1H" yields
// nothing, because an ace is written "A".
std::optional<int> ParseCardName(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const auto suit = kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name.back()))));
    if (suit == std::string_view::npos) return std::nullopt;
    std::string rankText(name.substr(0, name.size() - 1));
    for (char& c : rankText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int rank = 1; rank <= 13; ++rank)
        if (rankText == kRanks[rank - 1]) return CardOf(static_cast<int>(suit), rank);
    return std::nullopt;
}

}  // namespace Tervalo::rules
