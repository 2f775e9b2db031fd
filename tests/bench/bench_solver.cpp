// The solver over 1,000 seeded deals of each draw mode, with the deal builder's node budget: the share
// decided (won or proven unwinnable), the winnable share, median and 99th-percentile time per deal, nodes per
// second and the most one deal's search held.
#include <benchmark/benchmark.h>

#include "Bench.h"

namespace {

void BM_SolveSeededDeals(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    for (auto _ : state) {
        solver::BenchFigures f = solver::RunSeededDeals(1000, 1, {draw, 400000});
        state.counters["decided_pct"] = f.DecidedPercent();
        state.counters["winnable_pct"] = f.WinnablePercent();
        state.counters["median_ms"] = f.medianMs;
        state.counters["p99_ms"] = f.p99Ms;
        state.counters["nodes_per_s"] = f.nodesPerSecond;
        state.counters["deal_peak_MB"] = f.peakDealMegabytes;
    }
}
BENCHMARK(BM_SolveSeededDeals)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
