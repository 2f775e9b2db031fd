// Cost of one frame of 500 running tweens: values, moves of layout rectangles and a few sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/World.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"

namespace {

// Starts 300 value tweens, 180 rectangle moves and 20 sequences, 500 in all, and then times single
// world steps of 1/60 s. They all loop without end, so a late iteration carries the same load as
// an early one, however many the benchmark runs.
void BM_500TweensOneFrame(benchmark::State& state) {
    platform::World::Reset();
    auto& world = platform::World::Instance();
    std::vector<float> values(300);
    for (size_t i = 0; i < values.size(); ++i) {
        // The getter and setter hold the vector by reference and the index by value, so the vector
        // must outlive the running tweens; the closing reset comes before it is destroyed.
        platform::Tweens::To<float>([&values, i] { return values[i]; },
                                    [&values, i](float v) { values[i] = v; }, 1.0f, 1.0f)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::OutCubic);
    }
    for (int i = 0; i < 180; ++i) {
        auto& rect = platform::RectTransform::Of(*world.CreateObject("card"));
        platform::Tweens::MoveLocal(rect, {100, 200, 0}, 1.0f).SetLoops(-1, platform::LoopType::Yoyo);
    }
    for (int i = 0; i < 20; ++i) {
        auto& rect = platform::RectTransform::Of(*world.CreateObject("copy"));
        auto& seq = platform::Tweens::NewSequence();
        seq.Append(platform::Tweens::MoveLocal(rect, {0, 300, 0}, 0.2f))
            .Append(platform::Tweens::MoveLocal(rect, {50, 100, 0}, 0.2f))
            .Join(platform::Tweens::Scale(rect, 1.5f, 0.4f))
            .SetLoops(-1);
    }
    // One step runs untimed, so the first step after creation stays out of the figure.
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetLabel("500 tweens, time per frame");
    platform::World::Reset();
}
BENCHMARK(BM_500TweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
