// The game scene through the real window loop at 1080 x 1920: the host's frame pacing, SDL events and the
// window's renderer. SDL's dummy video driver unless SDL_VIDEODRIVER or a DISPLAY says otherwise (under a
// virtual X display the window draws through the GL driver). Figures: the idle table's CPU share of wall
// time, and the CPU of one frame during a drag, a deal and a wand flight (process CPU, so the GL driver's
// threads count; main_us is the main thread alone).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/Host.h"
#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "support/DeadlineClock.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/TempDir.h"

namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct WindowTable {
    testsupport::TempDir dir;
    std::unique_ptr<platform::Host> host;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<testsupport::GameSceneDriver> game;
    testsupport::DeadlineClock* clock = nullptr;

    WindowTable() {
        platform::HostLog::SetStderr(false);
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::HostOptions o;
        o.dataDir = dir / "data";
        o.width = 1080;
        o.height = 1920;
        host = std::make_unique<platform::Host>(o);
        if (!host->Init()) std::abort();
        renderer = platform::Renderer::Install(*host);
        clock = &testsupport::DeadlineClock::Install(*host);
        game = std::make_unique<testsupport::GameSceneDriver>();
        game->Deal(testsupport::known::kOrder, 1);
        Run(0.5);  // the first frames draw and upload everything
    }
    ~WindowTable() {
        game.reset();
        renderer.reset();
        host.reset();
    }
    // Steps the window loop for this much wall time; the frames stepped.
    int Run(double seconds) { return testsupport::RunFor(*host, *clock, seconds); }
    // Steps frames while busy() holds (at most limit), each after before(); CPU of the process and of the
    // main thread per frame.
    template <class B, class F>
    void Frames(B before, F busy, int limit = 900) {
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), main0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        int frames = 0;
        clock->deadline = clock->Now() + 60;  // the frame that comes to rest would wait for input
        for (; frames < limit && busy(); ++frames) {
            before();
            host->StepFrame();
        }
        cpuSum += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        mainSum += Seconds(CLOCK_THREAD_CPUTIME_ID) - main0;
        frameSum += frames;
    }
    // The video driver and the window's renderer, e.g. "x11/opengl".
    std::string Path() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(host->renderer(), &info);
        return std::string(SDL_GetCurrentVideoDriver()) + "/" + (info.name ? info.name : "?");
    }
    void Report(benchmark::State& state) const {
        state.SetLabel(Path());
        if (frameSum == 0) return;
        state.counters["cpu_us"] = cpuSum / frameSum * 1e6;
        state.counters["main_us"] = mainSum / frameSum * 1e6;
        state.counters["frames"] = static_cast<double>(frameSum);
    }
    double cpuSum = 0, mainSum = 0;
    int64_t frameSum = 0;
};

void BM_WindowIdleTable(benchmark::State& state) {
    WindowTable table;
    for (auto _ : state) {
        const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const int frames = table.Run(3.0);
        const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
        state.counters["cpu_pct"] = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / wall * 100;
        state.counters["frames_per_s"] = frames / wall;
    }
    state.SetLabel(table.Path());
}
BENCHMARK(BM_WindowIdleTable)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowMidDragFrame(benchmark::State& state) {
    WindowTable table;
    auto& game = *table.game;
    const platform::Vec2 from = game.CardPoint(game.P(6)->GetTopCard());
    game.Press(from);
    game.DragTo(from, from + platform::Vec2{-200, -300}, 4);
    platform::Vec2 at = from + platform::Vec2{-200, -300};
    float dx = 3;
    for (auto _ : state) {
        at.x += dx;
        if (at.x < 200 || at.x > 900) dx = -dx;
        int once = 1;
        table.Frames(
            [&] { platform::EventSystem::Instance().PointerMove(testsupport::GameSceneDriver::kMouse, at); },
            [&] { return once-- > 0; });
    }
    table.Report(state);
    game.Release(at);
}
BENCHMARK(BM_WindowMidDragFrame)->Unit(benchmark::kMillisecond);

void BM_WindowDealFrame(benchmark::State& state) {
    WindowTable table;
    for (auto _ : state) {
        Tervalo::ShareData::gameLogic->NewDeal(testsupport::known::kOrder, 1);
        table.Frames([] {},
                     [] {
                         return Tervalo::ShareData::gameLogic->GetGameState() !=
                                    Tervalo::GameState::Playing ||
                                testsupport::GameSceneDriver::Controller().IsCardMoving();
                     });
    }
    table.Report(state);
}
BENCHMARK(BM_WindowDealFrame)->Iterations(3)->Unit(benchmark::kSecond);

void BM_WindowWandFlightFrame(benchmark::State& state) {
    WindowTable table;
    for (auto _ : state) {
        state.PauseTiming();
        Tervalo::ShareData::gameLogic->NewDeal(testsupport::known::kOrder, 1);
        table.game->WaitForPlay();
        state.ResumeTiming();
        auto& controller = testsupport::GameSceneDriver::Controller();
        controller.MagicMoveCardNew0731(std::function<void()>{}, true);
        table.Frames([] {}, [&] { return controller.IsMagicMoving() || controller.IsCardMoving(); });
    }
    table.Report(state);
}
BENCHMARK(BM_WindowWandFlightFrame)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
