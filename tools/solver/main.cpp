// klondike-solve: solves deals read from standard input, one a line as the 52 card ids in dealing order
// joined by ",". Prints per deal: result, moves, nodes, microseconds (and the solution with --moves).
// With --bench N it solves N seeded deals instead and prints the summary figures.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Deal.h"
#include "Solver.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: klondike-solve [--draw 1|3] [--budget NODES] [--moves] < deals\n"
                 "       klondike-solve --bench N [--draw 1|3] [--budget NODES] [--seed S]\n");
    return 2;
}

long PeakKilobytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

int Bench(int count, uint64_t seed, const solver::SolveOptions& options) {
    std::vector<double> micros;
    uint64_t nodes = 0;
    int won = 0, lost = 0;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        solver::DealOrder deal = solver::ShuffledDeal(seed * 1000003ull + static_cast<uint64_t>(i));
        auto t0 = std::chrono::steady_clock::now();
        solver::SolveResult r = solver::Solve(deal, options);
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        micros.push_back(us);
        total += us;
        nodes += r.nodes;
        won += r.outcome == solver::Outcome::Won;
        lost += r.outcome == solver::Outcome::Lost;
    }
    std::sort(micros.begin(), micros.end());
    auto pct = [&](double p) { return micros[std::min(micros.size() - 1, static_cast<size_t>(p * static_cast<double>(micros.size())))]; };
    std::printf("draw %d, %d deals, budget %llu nodes\n", options.draw, count,
                static_cast<unsigned long long>(options.budget));
    std::printf("decided   %.1f%% (won %d, proven unwinnable %d, unknown %d)\n", 100.0 * (won + lost) / count, won,
                lost, count - won - lost);
    std::printf("winnable  %.1f%% of all, %.1f%% of decided\n", 100.0 * won / count,
                won + lost ? 100.0 * won / (won + lost) : 0.0);
    std::printf("time      median %.2f ms, p99 %.2f ms, max %.2f ms, total %.2f s\n", pct(0.5) / 1000,
                pct(0.99) / 1000, micros.back() / 1000, total / 1e6);
    std::printf("speed     %.0f nodes/s\n", total > 0 ? static_cast<double>(nodes) / (total / 1e6) : 0.0);
    std::printf("memory    peak %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    solver::SolveOptions options;
    bool withMoves = false;
    int bench = 0;
    uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--draw") {
            const char* v = value();
            if (!v || (std::strcmp(v, "1") != 0 && std::strcmp(v, "3") != 0)) return Usage();
            options.draw = v[0] - '0';
        } else if (a == "--budget") {
            const char* v = value();
            if (!v) return Usage();
            options.budget = std::strtoull(v, nullptr, 10);
            if (options.budget == 0) return Usage();
        } else if (a == "--moves") {
            withMoves = true;
        } else if (a == "--bench") {
            const char* v = value();
            if (!v || (bench = std::atoi(v)) <= 0) return Usage();
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return Usage();
            seed = std::strtoull(v, nullptr, 10);
        } else {
            return Usage();
        }
    }
    if (bench) return Bench(bench, seed, options);

    std::string line;
    int status = 0;
    while (std::getline(std::cin, line)) {
        if (line.empty() || line == "\r") continue;
        auto deal = solver::ParseDeal(line);
        if (!deal) {
            std::printf("error not a deal of 52 distinct card ids\n");
            status = 1;
            continue;
        }
        auto t0 = std::chrono::steady_clock::now();
        solver::SolveResult r = solver::Solve(*deal, options);
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%s %zu %llu %lld", solver::OutcomeName(r.outcome), r.moves.size(),
                    static_cast<unsigned long long>(r.nodes), static_cast<long long>(us));
        if (withMoves)
            for (const auto& m : r.moves) std::printf(" %s", m.c_str());
        std::printf("\n");
    }
    return status;
}
