/*
 * Scores a solved deal: counts taken from the layout and the solution are weighted into one rate,
 * which is then cut into classes.
 */
#include "Difficulty.h"

namespace dealbuilder {

DifficultyMeasures MeasureDifficulty(const solver::DealOrder& deal, int draw,
                                     const solver::SolveResult& solved) {
    DifficultyMeasures d;
    d.greedyLeft = solver::kCards - solver::GreedyCardsHome(deal, draw);
    d.turnBacks = solved.turnBacks;
    d.foundationReturns = solved.foundationReturns;
    solver::DealtTable t = solver::Lay(deal);
    for (const auto& pile : t.tableau)
        for (size_t k = 1; k + 1 < pile.size(); ++k)  // face-down cards above the bottom one
            if (solver::RankOf(pile[k]) == 13) ++d.buriedKings;
    // Each halving adds one until 1 is left: 1000 nodes give 9, and 0 or 1 gives 0.
    for (uint64_t n = solved.nodes; n > 1; n >>= 1) ++d.searchBits;
    return d;
}

int DifficultyRate(const DifficultyMeasures& p) {
    return 4 * p.greedyLeft + 2 * p.turnBacks + 3 * p.foundationReturns + 2 * p.buriedKings + p.searchBits;
}

int DifficultyClass(int rate) {
    // Rates 0 to 49 give class 1 and 50 to 99 class 2; from 200 on it stays 5.
    int c = 1 + rate / 50;
    return c > 5 ? 5 : c;
}

}  // namespace dealbuilder
