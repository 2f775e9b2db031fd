#pragma once
// The solver's figures over a run of seeded deals, for the benchmark and `klondike-solve --bench`.
#include <cstdint>
#include <string>

#include "Solver.h"

namespace solver {

struct BenchFigures {
    int deals = 0, won = 0, lost = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0, totalSeconds = 0;  // each deal's own time; total is their sum
    double nodesPerSecond = 0;
    double peakDealMegabytes = 0;  // the most one search held
    double peakMegabytes = 0;      // of the whole process
    int threads = 1;               // that ran the deals: fewer than asked when the system refused some
    std::string threadRefusal;     // why, when it did
    double DecidedPercent() const { return deals ? 100.0 * (won + lost) / deals : 0; }
    double WinnablePercent() const { return deals ? 100.0 * won / deals : 0; }
};

// Deal i is the shuffle of seed * 1000003 + i. The deals are shared out over `threads` threads (those the
// system starts); the outcomes do not depend on how many.
BenchFigures RunSeededDeals(int count, uint64_t seed, const SolveOptions& options, int threads = 1);

}  // namespace solver
