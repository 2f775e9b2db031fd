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

#include "cardtable/rules/Cards.h"
#include "support/CardTableDriver.h"

namespace testsupport {

inline int CardId(std::string_view name) {
    const auto id = Tervalo::rules::ParseCardName(name);
    if (!id) throw std::invalid_argument("card name " + std::string(name));
    return *id;
}

inline std::string CardName(int id) {
    return Tervalo::rules::CardName(id);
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
