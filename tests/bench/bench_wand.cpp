// The wand solver's whole choice on hard positions; it runs inside the frame of the wand press, so it must
// stay far below one frame.
#include <benchmark/benchmark.h>

#include <random>

#include "cardtable/GameVirtualDataController.h"
#include "support/CardTableDriver.h"
#include "support/TablePosition.h"

namespace {

using Tervalo::GameVirtualDataController;
using Tervalo::ShareData;
using testsupport::CardTableDriver;
using testsupport::Position;

void Solve(benchmark::State& state) {
    auto& solver = GameVirtualDataController::Instance();
    for (auto _ : state) {
        auto move =
            solver.MagicMoveCalculatorCard(ShareData::stacks, static_cast<int>(ShareData::cards.size()));
        benchmark::DoNotOptimize(move);
    }
}

// 21 hidden cards and 24 in the waste and stock. Four kings wait for the four hidden queens, and both
// cards of every rank from jack to seven lie in the waste and stock, so every queen opens two lines at
// each step down to the depth limit: eight candidates of thirty trials each, beside six shorter ones.
void BM_WandSolverWidestLookAhead(benchmark::State& state) {
    CardTableDriver table;
    table.Arrange(Position({{0, "KH"},
                            {1, "QC | KD"},
                            {2, "QS 5C | KC"},
                            {3, "QH 5S 3C | KS"},
                            {4, "QD 5H 3S 2C | 6H"},
                            {5, "5D 3H 2S AC 4C | 6C"},
                            {6, "3D 2H 2D AS AD 4S | 6D"},
                            {11, "JH"},
                            {12, "JD"},
                            {13, "10C"},
                            {14, "10S 9H 9D 8C 8S 7H 7D JC JS 10H 10D 9C 9S 8H 8D 7C 7S 6S 4H 4D AH"}}));
    Solve(state);
}
BENCHMARK(BM_WandSolverWidestLookAhead)->Unit(benchmark::kMicrosecond);

// A fresh deal: 21 hidden cards, a full stock, an empty waste.
void BM_WandSolverFreshDeal(benchmark::State& state) {
    CardTableDriver table;
    std::mt19937 rng(static_cast<uint32_t>(state.range(0)));
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 3);
    Solve(state);
}
BENCHMARK(BM_WandSolverFreshDeal)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
