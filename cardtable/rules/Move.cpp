/*
 * Writes a move as a text token and reads it back. Parse checks the form only: pile numbers and
 * index may be out of range, and the legality check in the rules must still refuse them.
 */
#include "cardtable/rules/Move.h"

#include <charconv>

namespace Tervalo::rules {

namespace {

// The whole text must be digits with at most a leading minus, so "8x", " 8" and an empty part
// fail.
bool ParseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

std::optional<Move> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::string Move::ToString() const {
    if (IsTouch()) return "M:" + std::to_string(kStock);
    return "T:" + std::to_string(from) + "-" + std::to_string(index) + "-" + std::to_string(to);
}

std::optional<Move> Move::Parse(std::string_view text, std::string* error) {
    const size_t colon = text.find(':');
    // A second colon means two tokens have run together.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
        return Fail(error, "malformed token");
    const std::string_view kind = text.substr(0, colon);
    std::string_view rest = text.substr(colon + 1);
    if (kind == "M") {
        int pile = -1;
        if (!ParseInt(rest, pile) || pile != kStock) return Fail(error, "stock touch names another pile");
        return Touch();
    }
    if (kind != "T") return Fail(error, "unknown token kind");
    int v[3];
    // "T:3-5-8" gives 3, 5 and 8. The last part takes all that remains, so a fourth number as in
    // "T:3-5-8-1" leaves "8-1", which fails to parse.
    for (int i = 0; i < 3; ++i) {
        const size_t dash = rest.find('-');
        const std::string_view part = i < 2 ? rest.substr(0, dash) : rest;
        if ((i < 2 && dash == std::string_view::npos) || !ParseInt(part, v[i]))
            return Fail(error, "malformed move token");
        if (i < 2) rest = rest.substr(dash + 1);
    }
    return Cards(v[0], v[1], v[2]);
}

}  // namespace Tervalo::rules
