// Drawing cost of a busy table: 60 card sprites and 20 texts, headless at the portrait reference size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

struct Table {
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(1080, 1920);
    std::vector<Image*> cards;
    Table() {
        World::Reset();
        auto* canvas = World::Instance().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 60; ++i) {
            auto* o = canvas->AddChild("Card" + std::to_string(i));
            auto* img = o->AddComponent<Image>();
            img->color = {1.0f, 0.9f, 0.8f, 1};
            auto& rt = RectTransform::Of(*o);
            rt.SetSizeDelta({100, 128});
            rt.SetAnchoredPosition(
                {static_cast<float>((i % 7) * 140 - 420), static_cast<float>(600 - (i / 7) * 60)});
            cards.push_back(img);
        }
        for (int i = 0; i < 20; ++i) {
            auto* o = canvas->AddChild("Text" + std::to_string(i));
            auto* t = o->AddComponent<Text>();
            t->SetText("Score " + std::to_string(i * 100) + " Français 日本語");
            t->fontSize = 36;
            auto& rt = RectTransform::Of(*o);
            rt.SetSizeDelta({600, 50});
            rt.SetAnchoredPosition({0, static_cast<float>(-200 - i * 50)});
        }
        renderer->RenderFrame(true);
    }
    ~Table() {
        World::Reset();
        renderer.reset();
    }
};

void BM_FrameDrawn(benchmark::State& state) {
    Table table;
    float x = 0;
    for (auto _ : state) {
        // One card moves: the frame differs and is drawn (texts stay cached).
        x = x > 100 ? 0 : x + 1;
        table.cards[0]->rectTransform().SetAnchoredPosition({x, 0});
        benchmark::DoNotOptimize(table.renderer->RenderFrame());
    }
}
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_FrameUnchanged(benchmark::State& state) {
    Table table;
    for (auto _ : state) benchmark::DoNotOptimize(table.renderer->RenderFrame());
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
