#pragma once
// Card ids as every part of the game uses them.
//
// A card id is 0..51: suit block id / 13 (0 clubs, 1 hearts, 2 spades, 3 diamonds; clubs and spades black),
// rank id % 13 + 1 (1 ace .. 13 king). The scene's `Card::Color` is the suit + 1.
#include <optional>
#include <string>
#include <string_view>

namespace Tervalo::rules {

constexpr int kCards = 52;
constexpr int kNoCard = -1;

constexpr bool IsCard(int card) {
    return card >= 0 && card < kCards;
}
constexpr int SuitOf(int card) {
    return card / 13;
}
constexpr int RankOf(int card) {
    return card % 13 + 1;
}
constexpr bool IsRed(int card) {
    return SuitOf(card) % 2 == 1;
}
constexpr int CardOf(int suit, int rank) {
    return suit * 13 + rank - 1;
}

// "AC", "10H", "KD"; "none" for anything that is not a card.
std::string CardName(int card);
// A rank (A, 2-10, J, Q, K) and a suit letter (C, H, S, D), in either case; nothing for anything else.
std::optional<int> ParseCardName(std::string_view name);

}  // namespace Tervalo::rules
