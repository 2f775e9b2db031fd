#pragma once
// Table positions written as pile lists, for the card-table tests:
//
//   table.Arrange(Position({{0, "8C 2C | 5H"},    // tableau 0: 8C and 2C face down, 5H face up on top
//                           {7, "AC"},             // foundation 7
//                           {14, "3C 4C"}}));      // the stock, bottom first
//
// A card is its rank (A, 2-10, J, Q, K) and its suit letter (C, H, S, D), in either case. On the tableau
// the cards left of "|" lie face down; waste and stock cards take their piles' faces.
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/CardTableDriver.h"

namespace testsupport {

inline int CardId(std::string_view name) {
    if (name.size() < 2) throw std::invalid_argument("card name " + std::string(name));
    const std::string rankText(name.substr(0, name.size() - 1));
    const char suitLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(name.back())));
    int rank = 0;
    if (rankText == "A" || rankText == "a") {
        rank = 1;
    } else if (rankText == "J" || rankText == "j") {
        rank = 11;
    } else if (rankText == "Q" || rankText == "q") {
        rank = 12;
    } else if (rankText == "K" || rankText == "k") {
        rank = 13;
    } else {
        rank = std::stoi(rankText);
    }
    const std::string suits = "CHSD";
    const auto suit = suits.find(suitLetter);
    if (rank < 1 || rank > 13 || suit == std::string::npos)
        throw std::invalid_argument("card " + std::string(name));
    return static_cast<int>(suit) * 13 + rank - 1;
}

inline std::string CardName(int id) {
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (id < 0 || id >= 52) return "none";
    return std::string(ranks[id % 13]) + "CHSD"[id / 13];
}

struct PileText {
    int pile;
    const char* cards;
};

inline std::vector<CardTableDriver::Placed> Position(const std::vector<PileText>& piles) {
    std::vector<CardTableDriver::Placed> out;
    for (const auto& p : piles) {
        CardTableDriver::Placed placed{p.pile, {}, 0};
        std::istringstream words(p.cards);
        std::string word;
        while (words >> word) {
            if (word == "|") {
                placed.faceDown = static_cast<int>(placed.ids.size());
            } else {
                placed.ids.push_back(CardId(word));
            }
        }
        out.push_back(placed);
    }
    return out;
}

}  // namespace testsupport
