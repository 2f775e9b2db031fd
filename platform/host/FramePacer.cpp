#include "platform/host/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/dispatch/MainThreadQueue.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

class SdlClock : public FrameClock {
public:
    double Now() override {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void Sleep(double seconds) override { SDL_Delay(static_cast<Uint32>(seconds * 1000.0)); }
    bool WaitEvent(double seconds) override {
        // Rounded up, so that a due time has passed when the wait ends; nothing due waits an hour at a time.
        const int ms = static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 3600.0 * 1000.0));
        if (DriverWaits()) return SDL_WaitEventTimeout(nullptr, ms) == 1;
        // These drivers have no input to wait for, and SDL's own wait would look every millisecond: sleep,
        // looking now and then for a quit signal, unless a step is handed to the frame loop meanwhile.
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
        for (Uint64 t = SDL_GetTicks64(); t < end; t = SDL_GetTicks64()) {
            const Uint64 chunk = std::min<Uint64>(end - t, 250);
            if (MainThreadQueue::Instance().WaitForPost(static_cast<double>(chunk) / 1000.0)) return true;
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
        }
        return false;
    }

private:
    // The video drivers that sleep until their next event; the dummy and offscreen drivers do not.
    static bool DriverWaits() {
        const char* name = SDL_GetCurrentVideoDriver();
        return name && std::string_view(name) != "dummy" && std::string_view(name) != "offscreen";
    }
};

}  // namespace

std::unique_ptr<FrameClock> FrameClock::Sdl() {
    return std::make_unique<SdlClock>();
}

void FramePacer::SetClock(std::unique_ptr<FrameClock> clock) {
    clock_ = std::move(clock);
    started_ = false;
}

void FramePacer::Start() {
    started_ = true;
    frameStart_ = clock_->Now();
}

double FramePacer::BeginFrame() {
    const double now = clock_->Now();
    const double delta = started_ ? now - frameStart_ : 0;
    started_ = true;
    frameStart_ = now;
    return delta;
}

void FramePacer::EndFrame(const FrameDemand::Demand& demand, double frameSeconds) {
    const double now = clock_->Now();
    // Never faster than the target rate.
    double until = frameStart_ + frameSeconds;
    if (idleWait_ && !demand.everyFrame && frameSeconds > 0) {
        // Whole frames: the frame that sees a due time is the one the full rate would have stepped, so a
        // counter that drops a frame's overshoot drops the same.
        const double frames = std::max(1.0, std::ceil(demand.dueIn / frameSeconds - 1e-6));
        until = frameStart_ + frames * frameSeconds;
        if (until > now) {
            ++idleWaits_;
            clock_->WaitEvent(until - now);  // an event ends it early; the next frame handles it
            // Nothing moved meanwhile, so the next frame may count the whole wait without a giant step.
            Time::AllowRest(clock_->Now() - now);
        }
        return;
    }
    if (until > now) clock_->Sleep(until - now);
}

}  // namespace platform
