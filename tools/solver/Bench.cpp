/*
 * Times the solver on a run of seeded deals and reduces the results to one set of figures.
 * ParallelFor hands out the deals, and each writes only its own slot of a shared vector. The
 * totals are taken after the threads have joined, so no lock is needed.
 */
#include "Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Parallel.h"

namespace solver {

BenchFigures RunSeededDeals(int count, uint64_t seed, const SolveOptions& options, int threads) {
    struct One {
        double ms = 0;
        uint64_t nodes = 0, bytes = 0;
        Outcome outcome = Outcome::Unknown;
    };
    // A negative count becomes an empty run instead of a huge size_t.
    std::vector<One> runs(static_cast<size_t>(std::max(count, 0)));
    const ThreadsStarted started = ParallelFor(runs.size(), threads, [&](size_t i) {
        DealOrder deal = ShuffledDeal(seed * 1000003ull + i);
        auto t0 = std::chrono::steady_clock::now();
        SolveResult r = Solve(deal, options);
        runs[i] = {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
                   r.nodes, r.peakBytes, r.outcome};
    });

    BenchFigures f;
    f.deals = static_cast<int>(runs.size());
    f.threads = started.count;
    f.threadRefusal = started.refusal;
    if (runs.empty()) return f;
    std::vector<double> ms;
    uint64_t nodes = 0, bytes = 0;
    for (const One& r : runs) {
        ms.push_back(r.ms);
        // Adds up solving times, not wall-clock time, so nodesPerSecond is a rate per thread.
        f.totalSeconds += r.ms / 1000.0;
        nodes += r.nodes;
        bytes = std::max(bytes, r.bytes);
        f.won += r.outcome == Outcome::Won;
        f.lost += r.outcome == Outcome::Lost;
    }
    std::sort(ms.begin(), ms.end());
    f.medianMs = ms[ms.size() / 2];
    // 200 deals give index 198, the second slowest; up to 100 deals give the slowest.
    f.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    f.maxMs = ms.back();
    f.nodesPerSecond = f.totalSeconds > 0 ? static_cast<double>(nodes) / f.totalSeconds : 0;
    f.peakDealMegabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    f.peakMegabytes = static_cast<double>(ru.ru_maxrss) / 1024.0;
    return f;
}

}  // namespace solver
