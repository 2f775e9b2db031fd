#pragma once
// A clock for the window host's frame loop that moves only when the host sleeps or waits, with input events
// put on SDL's queue at set times: frames take no time, so every moment a test sees is exact.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "platform/host/FramePacer.h"
#include "platform/host/Host.h"

namespace testsupport {

class FakeFrameClock : public platform::FrameClock {
public:
    double now = 0;
    // No wait runs past this (RunUntil sets it): a screen at rest with nothing due would wait for ever.
    double limit = std::numeric_limits<double>::infinity();

    // An event that reaches SDL's queue at the given time.
    void At(double time, const SDL_Event& e) {
        events_.push_back({time, e});
        std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }

    double Now() override { return now; }
    void Sleep(double seconds) override {
        now += seconds;
        Release();
    }
    bool WaitEvent(double seconds) override {
        const double until = std::min(now + seconds, limit);
        if (!events_.empty() && events_.front().time <= until) {
            now = std::max(now, events_.front().time);
            Release();
            return true;
        }
        now = until;
        Release();
        return false;
    }

    // Installs a fresh fake clock in the host's pacer and gives it back.
    static FakeFrameClock& Install(platform::Host& host) {
        auto clock = std::make_unique<FakeFrameClock>();
        FakeFrameClock& ref = *clock;
        host.pacer().SetClock(std::move(clock));
        return ref;
    }

private:
    struct Timed {
        double time;
        SDL_Event event;
    };
    void Release() {
        while (!events_.empty() && events_.front().time <= now) {
            SDL_PushEvent(&events_.front().event);
            events_.erase(events_.begin());
        }
    }
    std::vector<Timed> events_;
};

// A window host on SDL's dummy driver, initialised, its data in the folder.
inline std::unique_ptr<platform::Host> DummyWindowHost(const std::filesystem::path& dataDir, int width,
                                                       int height) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::HostOptions o;
    o.dataDir = dataDir;
    o.width = width;
    o.height = height;
    auto host = std::make_unique<platform::Host>(o);
    return host->Init() ? std::move(host) : nullptr;
}

// Steps the host's window loop until the fake clock reaches the time; returns the frames stepped.
inline int RunUntil(platform::Host& host, FakeFrameClock& clock, double time) {
    int frames = 0;
    clock.limit = time;
    while (clock.now < time - 1e-9) {
        host.StepFrame();
        ++frames;
    }
    return frames;
}

}  // namespace testsupport
