#pragma once
// Positions of the rules core written as pile lists, as TablePosition.h writes them for the scene:
//
//   Tervalo::rules::Table t = testsupport::RulesPosition({{0, "8C 2C | 5H"}, {7, "AC"}, {14, "3C 4C"}}, 3);
//
// On the tableau the cards left of "|" lie face down; foundation and waste cards lie face up, stock cards
// face down.
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardtable/rules/Cards.h"
#include "cardtable/rules/Table.h"

namespace testsupport {

struct RulesPile {
    int pile;
    const char* cards;
};

inline int RulesCard(const std::string& name) {
    const auto id = Tervalo::rules::ParseCardName(name);
    if (!id) throw std::invalid_argument("card name " + name);
    return *id;
}

inline Tervalo::rules::Table RulesPosition(const std::vector<RulesPile>& piles, int draw = 1) {
    using namespace Tervalo::rules;
    Table t(draw);
    for (const auto& p : piles) {
        std::vector<int> ids;
        int faceDown = 0;
        std::istringstream words(p.cards);
        for (std::string word; words >> word;) {
            if (word == "|") {
                faceDown = static_cast<int>(ids.size());
            } else {
                ids.push_back(RulesCard(word));
            }
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool up = IsTableau(p.pile) ? static_cast<int>(i) >= faceDown : !IsStock(p.pile);
            t.Place(p.pile, ids[i], up);
        }
    }
    return t;
}

}  // namespace testsupport
