#pragma once
// The difficulty score of a solved deal; docs/deals.md explains the weights.
#include "Solver.h"

namespace dealbuilder {

struct DifficultyMeasures {
    int greedyLeft = 0;         // cards a no-look-ahead player leaves off the foundations
    int turnBacks = 0;          // waste turn-backs in the solution
    int foundationReturns = 0;  // cards the solution takes back from a foundation
    int buriedKings = 0;        // Kings dealt face down on top of a lower card
    int searchBits = 0;         // floor(log2(search nodes))
};

DifficultyMeasures MeasureDifficulty(const solver::DealOrder& deal, int draw,
                                     const solver::SolveResult& solved);
int DifficultyRate(const DifficultyMeasures& parts);
// The coarse class 1..5 of a rate.
int DifficultyClass(int rate);

}  // namespace dealbuilder
