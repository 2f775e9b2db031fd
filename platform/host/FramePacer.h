#pragma once
// Paces the window host's frames: at the target rate while anything moves or counts frames, otherwise
// asleep until the next input event or the earliest due time, however far off. Each frame's delta is the real
// time since the last frame began, so clocks, countdowns and timed waits end when they would at the full
// rate.
#include <cstdint>
#include <memory>

#include "platform/time/FrameDemand.h"

namespace platform {

// The host's clock and event wait; tests give a fake one.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds on a steady clock.
    virtual double Now() = 0;
    virtual void Sleep(double seconds) = 0;
    // Waits until an input event is queued or the time has passed; true when an event is there.
    virtual bool WaitEvent(double seconds) = 0;
    // SDL's performance counter, SDL_Delay and SDL_WaitEventTimeout.
    static std::unique_ptr<FrameClock> Sdl();
};

class FramePacer {
public:
    explicit FramePacer(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {}

    // Off: every frame at the target rate.
    void SetIdleWait(bool on) { idleWait_ = on; }
    bool idleWait() const { return idleWait_; }
    FrameClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<FrameClock> clock);

    // The clock starts: the first frame's delta runs from here.
    void Start();
    // Starts a frame: the real time since the last one started.
    double BeginFrame();
    // Ends it: waits for the next frame as the demand allows.
    void EndFrame(const FrameDemand::Demand& demand, double frameSeconds);
    // Frames that ended in a wait for an event or a due time (for tests and benchmarks).
    int64_t idleWaits() const { return idleWaits_; }

private:
    std::unique_ptr<FrameClock> clock_;
    bool idleWait_ = true;
    bool started_ = false;
    double frameStart_ = 0;
    int64_t idleWaits_ = 0;
};

}  // namespace platform
