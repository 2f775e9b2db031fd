/*
 * Turns deal orders into tables and back, into text and back, and makes them from seeds. Lay and
 * Unlay walk the order from entry 51 down in the same sequence, which makes them inverses, so a
 * change to one needs the same change in the other. ShuffledDeal draws its numbers from Rng, and a
 * seed keeps its deal only while the generator and the order of draws stay as they are.
 */
#include "Deal.h"

#include <charconv>

namespace solver {

DealtTable Lay(const DealOrder& order) {
    DealtTable t;
    int next = kCards - 1;  // the top of the stock
    // Row 0 puts entries 51 to 45 on piles 0 to 6, row 1 puts 44 to 39 on piles 1 to 6, and so on;
    // after 28 cards next is 23.
    for (int row = 0; row < kTableau; ++row)
        for (int pile = row; pile < kTableau; ++pile) t.tableau[pile].push_back(order[next--]);
    for (; next >= 0; --next) t.stockDrawOrder.push_back(order[next]);
    return t;
}

Tervalo::rules::Table RulesTable(const DealOrder& order, int draw) {
    const DealtTable t = Lay(order);
    // The stock lists bottom first on the table, so the card drawn first is last.
    return Tervalo::rules::Table::Dealt(t.tableau, {t.stockDrawOrder.rbegin(), t.stockDrawOrder.rend()},
                                        draw);
}

std::optional<DealOrder> Unlay(const DealtTable& table) {
    DealOrder order{};
    std::array<bool, kCards> seen{};
    auto put = [&](int at, uint8_t card) {
        if (card >= kCards || seen[card]) return false;
        seen[card] = true;
        order[static_cast<size_t>(at)] = card;
        return true;
    };
    // Sizes are checked first because the loops below index the piles unchecked. They also fix the
    // count at 28 + 24 cards, so refusing repeats in put is enough to prove every card present.
    for (int p = 0; p < kTableau; ++p)
        if (table.tableau[p].size() != static_cast<size_t>(p + 1)) return std::nullopt;
    if (table.stockDrawOrder.size() != kStockCards) return std::nullopt;
    int next = kCards - 1;
    for (int row = 0; row < kTableau; ++row)
        for (int pile = row; pile < kTableau; ++pile)
            if (!put(next--, table.tableau[pile][static_cast<size_t>(row)])) return std::nullopt;
    for (uint8_t card : table.stockDrawOrder)
        if (!put(next--, card)) return std::nullopt;
    return order;
}

std::optional<DealOrder> ParseDeal(std::string_view text) {
    DealOrder order{};
    std::array<bool, kCards> seen{};
    size_t count = 0;
    size_t start = 0;
    // With <=, a trailing comma still yields one last, empty part, which is refused, as is empty
    // text.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t' || part.back() == '\r'))
            part.remove_suffix(1);
        int id = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // Checking end refuses a number with something after it, such as "12x".
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (id < 0 || id >= kCards || seen[id] || count >= kCards) return std::nullopt;
        seen[id] = true;
        order[count++] = static_cast<uint8_t>(id);
        start = comma + 1;
    }
    if (count != kCards) return std::nullopt;
    return order;
}

std::string FormatDeal(const DealOrder& order) {
    std::string s;
    for (int i = 0; i < kCards; ++i) {
        if (i) s += ',';
        s += std::to_string(order[i]);
    }
    return s;
}

uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rng::Below(uint32_t bound) {
    // Lemire's multiply-and-reject.
    uint64_t m = (Next() >> 32) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, 48 for a bound of 52: redrawing when low is under it leaves each
        // result equally many draws. It is always below bound, so the outer test mostly spares the
        // division.
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = (Next() >> 32) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

DealOrder ShuffledDeal(uint64_t seed) {
    DealOrder order{};
    for (int i = 0; i < kCards; ++i) order[i] = static_cast<uint8_t>(i);
    Rng rng(seed);
    for (int i = kCards - 1; i > 0; --i) {
        // j may equal i, leaving the card in place; without that choice some orders could never
        // come up.
        int j = static_cast<int>(rng.Below(static_cast<uint32_t>(i + 1)));
        std::swap(order[i], order[j]);
    }
    return order;
}

}  // namespace solver
