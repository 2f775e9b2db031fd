#pragma once
// A shipped deal laid out on the headless card table the way the deal routine leaves it.
#include <cstdint>
#include <vector>

#include "Deal.h"
#include "support/CardTableDriver.h"

namespace dealdata {

// Pile p holds p + 1 cards with the top one face up, the stock the rest; `cards` in dealing order.
inline void LayOut(testsupport::CardTableDriver& table, const std::vector<int>& cards, int draw) {
    solver::DealOrder order{};
    for (size_t i = 0; i < 52 && i < cards.size(); ++i) order[i] = static_cast<uint8_t>(cards[i]);
    solver::DealtTable laid = solver::Lay(order);
    std::vector<testsupport::CardTableDriver::Placed> piles;
    for (int p = 0; p < solver::kTableau; ++p)
        piles.push_back({p, std::vector<int>(laid.tableau[p].begin(), laid.tableau[p].end()), p});
    piles.push_back({14, std::vector<int>(laid.stockDrawOrder.rbegin(), laid.stockDrawOrder.rend()), 0});
    table.Arrange(piles, draw);
}

}  // namespace dealdata
