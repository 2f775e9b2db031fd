#include "Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace solver {

BenchFigures RunSeededDeals(int count, uint64_t seed, const SolveOptions& options) {
    BenchFigures f;
    std::vector<double> ms;
    uint64_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        DealOrder deal = ShuffledDeal(seed * 1000003ull + static_cast<uint64_t>(i));
        auto t0 = std::chrono::steady_clock::now();
        SolveResult r = Solve(deal, options);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        nodes += r.nodes;
        f.won += r.outcome == Outcome::Won;
        f.lost += r.outcome == Outcome::Lost;
    }
    f.deals = count;
    if (ms.empty()) return f;
    for (double t : ms) f.totalSeconds += t / 1000.0;
    std::sort(ms.begin(), ms.end());
    f.medianMs = ms[ms.size() / 2];
    f.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    f.maxMs = ms.back();
    f.nodesPerSecond = f.totalSeconds > 0 ? static_cast<double>(nodes) / f.totalSeconds : 0;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    f.peakMegabytes = static_cast<double>(ru.ru_maxrss) / 1024.0;
    return f;
}

}  // namespace solver
