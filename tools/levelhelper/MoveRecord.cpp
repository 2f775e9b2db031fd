/*
 * Reads solution move tokens by splitting them at separators and converting the parts strictly to
 * whole numbers, and prints records as text.
 */
#include "MoveRecord.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace Tervalo {

namespace {

// Empty parts are kept, so "M:" gives "M" and an empty part. The parts are views into the text
// behind s and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

int Number(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so the end test is what rejects
    // "12x".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("not a number in a move token: \"" + std::string(s) + "\"");
    return v;
}

}  // namespace

std::optional<MoveRecord> MoveRecord::Parse(std::string_view move) {
    if (move.empty()) return std::nullopt;
    auto parts = Split(move, ':');
    if (parts.size() != 2) return std::nullopt;
    MoveRecord r;
    if (parts[0] == "M") {
        r.type = DealCard;
        r.fromStackId = Number(parts[1]);
    } else if (parts[0] == "T") {
        r.type = MoveCard;
        auto nums = Split(parts[1], '-');
        // "T:3-4-10" gives pile 3, index 4 and target pile 10.
        if (nums.size() == 3) {
            r.fromStackId = Number(nums[0]);
            r.fromStackIndex = Number(nums[1]);
            r.toStackId = Number(nums[2]);
        }
    }
    return r;
}

std::string MoveRecord::ToString() const {
    return "type : " + std::to_string(type) + " " + std::to_string(fromStackId) + "-" +
           std::to_string(fromStackIndex) + "-" + std::to_string(toStackId);
}

}  // namespace Tervalo
