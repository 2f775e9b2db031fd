#pragma once
// Cards, deal orders and seeded shuffles as the game uses them.
//
// A card id is 0..51: suit block id / 13 (clubs, hearts, spades, diamonds), rank id % 13 + 1.
// A deal order lists the 52 ids in the order they go into the stock: entry 0 at the bottom. The deal then
// takes cards off the top of the stock, so entry 51 lands on tableau pile 0 and the last 24 cards dealt
// are not dealt at all: entries 23..0 stay in the stock, entry 23 on top (drawn first).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardtable/rules/Cards.h"
#include "cardtable/rules/Table.h"

namespace solver {

// Card ids and pile ids are the rules core's.
constexpr int kCards = Tervalo::rules::kCards;
constexpr int kTableau = Tervalo::rules::kTableauPiles;
constexpr int kStockCards = 24;

using Tervalo::rules::CardOf;
using Tervalo::rules::IsRed;
using Tervalo::rules::RankOf;
using Tervalo::rules::SuitOf;

using DealOrder = std::array<uint8_t, kCards>;

// Where each card goes when a deal order is dealt: tableau piles bottom first, the stock in draw order.
struct DealtTable {
    std::array<std::vector<uint8_t>, kTableau> tableau;  // last entry face up
    std::vector<uint8_t> stockDrawOrder;                 // entry 0 is drawn first
};
DealtTable Lay(const DealOrder& order);
// The deal order that lays out this table; nothing unless the piles hold 1..7 cards and, with the stock,
// each card exactly once.
std::optional<DealOrder> Unlay(const DealtTable& table);
// The dealt table on the rules core, for playing moves on it by the game's rules.
Tervalo::rules::Table RulesTable(const DealOrder& order, int draw);

// "3,0,51,..." -> a deal order; nothing unless it holds each of the 52 ids exactly once.
std::optional<DealOrder> ParseDeal(std::string_view text);
std::string FormatDeal(const DealOrder& order);

// A platform-independent generator (SplitMix64), so seeded deals are the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [0, bound) without modulo bias.
    uint32_t Below(uint32_t bound);

private:
    uint64_t state_;
};

// The deal of a seed: a Fisher-Yates shuffle of the ids 0..51.
DealOrder ShuffledDeal(uint64_t seed);

}  // namespace solver
