// A tour of the game's screens in the real window loop, each opened through the screen manager as the game's
// own buttons open it, then left at rest for 10 s: the process's share of a core (the GL driver's threads
// count), frames stepped and drawn per second and resident memory; then the peak over the whole tour. One
// table. SDL's dummy video driver unless SDL_VIDEODRIVER or a DISPLAY says otherwise (run it under Xvfb to
// count the GL driver). Arguments are ignored, so ./scripts/bench can hand every program the same ones.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardtable/ShareData.h"
#include "daily/UIEveryTask.h"
#include "daily/UIMissonPanel.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/dialogs/UIPause.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/options/UIOption.h"
#include "gamescene/options/UIStatistics.h"
#include "gamescene/scene/UDGameScore.h"
#include "platform/host/Host.h"
#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "profile/DogGameDataManager.h"
#include "support/DeadlineClock.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/TempDir.h"

namespace {

constexpr double kSettle = 2.0;  // slide-ins and the deal
constexpr double kRest = 10.0;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0;
}

QVSdk::UIManager& Screens() {
    return *QVSdk::UIManager::Instance();
}

struct Stop {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

template <class T>
Stop Screen(const char* name) {
    return {name, [] { Screens().Show<T>(); }, [] { Screens().Close<T>(); }};
}

Tervalo::UDGameScore AWin() {
    Tervalo::UDGameScore r;
    r.score = 3200;
    r.steps = 91;
    r.time = "03:12";
    r.difficulty = 1;
    r.oneGameGetFoodNumber = 4;
    return r;
}

}  // namespace

int main() {
    platform::HostLog::SetStderr(false);
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    platform::HostOptions o;
    o.dataDir = dir / "data";
    auto host = std::make_unique<platform::Host>(o);
    if (!host->Init()) return 1;
    auto renderer = platform::Renderer::Install(*host);
    if (!renderer) return 1;
    auto& clock = testsupport::DeadlineClock::Install(*host);
    auto game = std::make_unique<testsupport::GameSceneDriver>(host->width(), host->height());
    auto& pet = Tervalo::DogGameDataManager::Instance();
    pet.SetIsShowPlayGameGuid(false);
    pet.SetIsShowUIContinueTheGame(false);
    pet.SetIsContinueClassicGame(false);
    game->Deal(testsupport::known::kOrder, 1);

    const platform::Vec2 blank{5, static_cast<float>(host->height()) / 2};
    const std::vector<Stop> tour{
        {"home page", [] { Screens().Show(Tervalo::UIHomePage::kViewName); },
         [] { Screens().Close<Tervalo::UIHomePage>(); }},
        {"dealt table", [] {}, [] {}},
        // A press on the table wakes the top bar's dog, which then stands and breathes.
        {"table, dog awake", [&] { testsupport::GameSceneDriver::Tap(blank); }, [] {}},
        Screen<Tervalo::UIPause>("pause dialog"),
        Screen<Tervalo::UIOption>("options"),
        Screen<Tervalo::UICardSkin>("card appearance"),
        Screen<Tervalo::UIStatistics>("statistics"),
        Screen<Tervalo::UIEveryTask>("daily screen"),
        Screen<Tervalo::UIMissonPanel>("missions"),
        {"game complete", [] { Screens().Show<Tervalo::UIGameComplete>(AWin()); },
         [] { Screens().Close<Tervalo::UIGameComplete>(); }},
    };

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host->renderer(), &info);
    std::printf("window tour, %dx%d, %s/%s, %.0f s at rest per screen\n", host->width(), host->height(),
                SDL_GetCurrentVideoDriver(), info.name ? info.name : "?", kRest);
    std::printf("%-18s %8s %10s %10s %8s\n", "screen", "cpu_%", "frames/s", "drawn/s", "rss_MB");
    for (const Stop& stop : tour) {
        stop.open();
        testsupport::RunFor(*host, clock, kSettle);
        const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const int64_t frames0 = platform::Time::frameCount();
        const uint64_t drawn0 = renderer->drawnFrames();
        testsupport::RunFor(*host, clock, kRest);
        const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
        std::printf("%-18s %8.2f %10.2f %10.2f %8.1f\n", stop.name,
                    (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / wall * 100,
                    static_cast<double>(platform::Time::frameCount() - frames0) / wall,
                    static_cast<double>(renderer->drawnFrames() - drawn0) / wall, StatusMb("VmRSS"));
        std::fflush(stdout);
        stop.close();
    }
    std::printf("%-18s %8s %10s %10s %8.1f\n", "peak", "", "", "", StatusMb("VmHWM"));
    game.reset();
    renderer.reset();
    host.reset();
    return 0;
}
