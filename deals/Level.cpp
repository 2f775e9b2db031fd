/*
 * Parses the comma-joined card text of a deal and checks that it forms a full deck, turning the
 * parser's exception into a plain false there.
 */
#include "deals/Level.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Tervalo {
namespace {
constexpr int kDeckSize = 52;

int ParseCardId(std::string_view part) {
    const auto first = part.find_first_not_of(" \t\r\n");
    const auto last = part.find_last_not_of(" \t\r\n");
    const std::string_view number =
        first == std::string_view::npos ? std::string_view{} : part.substr(first, last - first + 1);
    int value = 0;
    const char* begin = number.data();
    const char* end = begin + number.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" fails the end check. An
    // empty part, as in "1,,2" or after a trailing comma, is refused too.
    if (number.empty() || ec != std::errc{} || ptr != end)
        throw std::invalid_argument("Cards: not a card id: \"" + std::string(part) + "\"");
    return value;
}
}  // namespace

std::optional<std::vector<int>> Level::GetCardIds() const {
    if (!Cards || Cards->empty()) return std::nullopt;
    std::vector<int> ids;
    std::string_view rest(*Cards);
    while (true) {
        const auto comma = rest.find(',');
        // Without a comma, substr takes all that is left, so the last id is stored before the loop
        // ends.
        ids.push_back(ParseCardId(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

bool Level::HasFullDeck() const {
    std::optional<std::vector<int>> ids;
    try {
        ids = GetCardIds();
    } catch (const std::invalid_argument&) {
        return false;
    }
    if (!ids || ids->size() != kDeckSize) return false;
    std::array<bool, kDeckSize> seen{};
    for (int id : *ids) {
        // The range test must come before the array lookup. With exactly 52 ids, none out of range
        // or repeated, none can be missing.
        if (id < 0 || id >= kDeckSize || seen[static_cast<size_t>(id)]) return false;
        seen[static_cast<size_t>(id)] = true;
    }
    return true;
}

std::string Level::ToString() const {
    return "Code:" + std::to_string(Code) + " Step:" + std::to_string(Step) +
           ", Active:" + std::to_string(Active) + ", Card:" + Cards.value_or("");
}

}  // namespace Tervalo
