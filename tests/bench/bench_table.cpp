// CPU time of one frame of the game scene, headless at 1080 x 1920, drawing included: the idle table
// (drawn as the host does, skipping a frame equal to the last one, and forced), and a frame in the middle
// of a drag, where the held run follows the pointer.
#include <benchmark/benchmark.h>

#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"

namespace {

struct Table {
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::CreateOffscreen(1080, 1920);
    testsupport::GameSceneDriver game;
    Table() { game.Deal(testsupport::known::kOrder, 1); }
};

void BM_IdleTableFrame(benchmark::State& state) {
    platform::HostLog::SetStderr(false);
    Table table;
    const bool force = state.range(0) != 0;
    for (auto _ : state) {
        testsupport::StepFrames(1);
        benchmark::DoNotOptimize(table.renderer->RenderFrame(force));
    }
}
BENCHMARK(BM_IdleTableFrame)->Arg(0)->Arg(1)->ArgName("forced")->Unit(benchmark::kMicrosecond);

void BM_MidDragFrame(benchmark::State& state) {
    platform::HostLog::SetStderr(false);
    Table table;
    auto& game = table.game;
    const platform::Vec2 from = game.CardPoint(game.P(6)->GetTopCard());
    game.Press(from);
    game.DragTo(from, from + platform::Vec2{-200, -300}, 4);
    float dx = 3;
    platform::Vec2 at = from + platform::Vec2{-200, -300};
    for (auto _ : state) {
        at.x += dx;
        if (at.x < 200 || at.x > 900) dx = -dx;
        platform::EventSystem::Instance().PointerMove(testsupport::GameSceneDriver::kMouse, at);
        testsupport::StepFrames(1);
        benchmark::DoNotOptimize(table.renderer->RenderFrame(false));
    }
    game.Release(at);
}
BENCHMARK(BM_MidDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
