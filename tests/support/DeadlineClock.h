#pragma once
// SDL's frame clock with a deadline: a benchmark steps the real window loop for a set time, and a screen at
// rest, which would otherwise wait for input for as long as it takes, hands back at the deadline.
#include <algorithm>
#include <limits>
#include <memory>

#include "platform/host/FramePacer.h"
#include "platform/host/Host.h"

namespace testsupport {

class DeadlineClock : public platform::FrameClock {
public:
    double deadline = std::numeric_limits<double>::infinity();

    double Now() override { return sdl_->Now(); }
    void Sleep(double seconds) override { sdl_->Sleep(seconds); }
    bool WaitEvent(double seconds) override {
        const double left = deadline - sdl_->Now();
        if (left <= 0) return false;
        return sdl_->WaitEvent(std::min(seconds, left));
    }

    static DeadlineClock& Install(platform::Host& host) {
        auto clock = std::make_unique<DeadlineClock>();
        DeadlineClock& ref = *clock;
        host.pacer().SetClock(std::move(clock));
        return ref;
    }

private:
    std::unique_ptr<platform::FrameClock> sdl_ = platform::FrameClock::Sdl();
};

// Steps the host's window loop for this much wall time; returns the frames stepped.
inline int RunFor(platform::Host& host, DeadlineClock& clock, double seconds) {
    clock.deadline = clock.Now() + seconds;
    int frames = 0;
    while (clock.Now() < clock.deadline) {
        host.StepFrame();
        ++frames;
    }
    return frames;
}

}  // namespace testsupport
