// klondike-solve: solves deals read from standard input, one a line as the 52 card ids in dealing order
// joined by ",". Prints per deal: result, moves, nodes, microseconds (and the solution with --moves).
// With --bench N it solves N seeded deals instead and prints the summary figures.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Bench.h"
#include "Deal.h"
#include "Solver.h"

namespace {

// Far beyond any useful search, still well inside the counters.
constexpr uint64_t kMaxBudget = 1'000'000'000'000ULL;
constexpr int kMaxBenchDeals = 10'000'000;
// More threads than this only cost memory; the system may refuse to start many more.
constexpr int kMaxThreads = 256;

int Usage() {
    std::fprintf(stderr,
                 "usage: klondike-solve [--draw 1|3] [--budget NODES] [--moves] < deals\n"
                 "       klondike-solve --bench N [--draw 1|3] [--budget NODES] [--seed S] [--threads T]\n"
                 "NODES 1..1000000000000, N 1..10000000, T 1..256, S a whole number\n");
    return 2;
}

int Bench(int count, uint64_t seed, const solver::SolveOptions& options, int threads) {
    solver::BenchFigures f = solver::RunSeededDeals(count, seed, options, threads);
    if (!f.threadRefusal.empty())
        std::fprintf(stderr, "error: %d of %d threads started (%s); the deals ran on those\n", f.threads,
                     threads, f.threadRefusal.c_str());
    std::printf("draw %d, %d deals, budget %llu nodes\n", options.draw, count,
                static_cast<unsigned long long>(options.budget));
    std::printf("decided   %.1f%% (won %d, proven unwinnable %d, unknown %d)\n", f.DecidedPercent(), f.won,
                f.lost, count - f.won - f.lost);
    std::printf("winnable  %.1f%% of all, %.1f%% of decided\n", f.WinnablePercent(),
                f.won + f.lost ? 100.0 * f.won / (f.won + f.lost) : 0.0);
    std::printf(
        "time      median %.2f ms, p99 %.2f ms, max %.2f ms, total %.2f s (deal by deal, %d thread%s)\n",
        f.medianMs, f.p99Ms, f.maxMs, f.totalSeconds, f.threads, f.threads == 1 ? "" : "s");
    std::printf("speed     %.0f nodes/s\n", f.nodesPerSecond);
    std::printf("memory    peak %.1f MB for one deal's search, %.1f MB for the process\n",
                f.peakDealMegabytes, f.peakMegabytes);
    return 0;
}

// A whole number in [low, high], nothing else: no sign, no fraction, no exponent, no trailing text.
template <class T>
bool ReadWhole(const char* text, T low, T high, T& out) {
    if (!text || !*text || *text == '+' || *text == '-') return false;
    const char* end = text + std::strlen(text);
    T v{};
    auto [ptr, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || ptr != end || v < low || v > high) return false;
    out = v;
    return true;
}

// 52 ids and their commas take at most 145 characters; this leaves room for spaces round them. Only this much
// of a line is ever held, however long the line.
constexpr size_t kMaxLine = 1024;

// The next line of the input, at most kMaxLine characters of it; false at the end of the input. `tooLong`
// when the line went on past that (the rest is read and dropped).
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    using Traits = std::istream::traits_type;
    line.clear();
    tooLong = false;
    std::streambuf& input = *in.rdbuf();
    auto c = input.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) return false;
    for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = input.sbumpc()) {
        if (line.size() < kMaxLine)
            line.push_back(Traits::to_char_type(c));
        else
            tooLong = true;
    }
    return true;
}

// Why a line is not a deal, for its error line.
std::string WhyNotADeal(const std::string& line, bool tooLong) {
    if (tooLong) return "longer than any deal (over " + std::to_string(kMaxLine) + " characters)";
    if (line.empty() || line == "\r") return "empty line";
    return "not a deal of 52 distinct card ids";
}

}  // namespace

int main(int argc, char** argv) {
    solver::SolveOptions options;
    bool withMoves = false;
    int bench = 0;
    uint64_t seed = 1;
    int threads = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--draw") {
            const char* v = value();
            if (!v || (std::strcmp(v, "1") != 0 && std::strcmp(v, "3") != 0)) return Usage();
            options.draw = v[0] - '0';
        } else if (a == "--budget") {
            if (!ReadWhole<uint64_t>(value(), 1, kMaxBudget, options.budget)) return Usage();
        } else if (a == "--moves") {
            withMoves = true;
        } else if (a == "--bench") {
            if (!ReadWhole(value(), 1, kMaxBenchDeals, bench)) return Usage();
        } else if (a == "--threads") {
            if (!ReadWhole(value(), 1, kMaxThreads, threads)) return Usage();
        } else if (a == "--seed") {
            if (!ReadWhole<uint64_t>(value(), 0, UINT64_MAX, seed)) return Usage();
        } else {
            return Usage();
        }
    }
    if (bench) return Bench(bench, seed, options, threads);

    // One output line per input line, so the answers line up with the deals.
    std::string line;
    bool tooLong = false;
    int status = 0;
    for (long long number = 1; ReadLine(std::cin, line, tooLong); ++number) {
        auto deal = tooLong ? std::nullopt : solver::ParseDeal(line);
        if (!deal) {
            std::printf("error line %lld: %s\n", number, WhyNotADeal(line, tooLong).c_str());
            status = 1;
            continue;
        }
        auto t0 = std::chrono::steady_clock::now();
        solver::SolveResult r = solver::Solve(*deal, options);
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
                      .count();
        std::printf("%s %zu %llu %lld", solver::OutcomeName(r.outcome), r.moves.size(),
                    static_cast<unsigned long long>(r.nodes), static_cast<long long>(us));
        if (withMoves)
            for (const auto& m : r.moves) std::printf(" %s", m.c_str());
        std::printf("\n");
    }
    return status;
}
