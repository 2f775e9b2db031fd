// Cost of one frame of the world with 1,000 objects, each with an update hook and a running routine.
#include <benchmark/benchmark.h>

#include "platform/scene/World.h"

namespace {
struct Ticker : platform::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
    platform::Routine Loop() {
        for (;;) co_await platform::WaitSeconds{0.1};
    }
};

void BM_FrameWith1000Objects(benchmark::State& state) {
    platform::World::Reset();
    auto& world = platform::World::Instance();
    for (int i = 0; i < 1000; ++i) {
        auto* t = world.CreateObject("obj")->AddComponent<Ticker>();
        t->StartRoutine(t->Loop());
    }
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetLabel("time per frame");
    platform::World::Reset();
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
