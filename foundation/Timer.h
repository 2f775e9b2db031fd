#pragma once
#include <functional>
#include <memory>

#include "platform/scene/Handle.h"
#include "platform/time/FrameDemand.h"

namespace Tervalo {

class TimerDriver;

// A frame-driven timer: started with Timer::Start, it gets a driver scene object of its own that advances
// it every frame, with an optional start delay, progress reports at an interval, repetitions with a pause
// between them, and pause, resume, restart and cancel. A timer never has two drivers at once.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    enum class TimerState { Start = 0, Prepare = 1, Timing = 2, Pause = 3, Stop = 4 };
    using Callback = std::function<void()>;
    using TimingCallback = std::function<void(float counted)>;

    // Everything a start takes; left-out numbers are 0 and left-out callbacks absent.
    struct Settings {
        float duration = 0;
        float intervalTime = 0;
        bool ignoreTimeScale = false;
        float delayTime = 0;
        // Negative: endless; 0 or 1: one run; n > 1: n runs.
        int repeatCount = 0;
        float repeatTime = 0;
        Callback start;
        TimingCallback update;
        Callback completed;
        Callback pause;
        Callback resume;
        Callback cancel;
        Callback restart;
    };
    static std::shared_ptr<Timer> Start(Settings settings);

    float delayTime = 0;
    float duration = 0;
    float intervalTime = 0;
    int repeatCount = 0;
    float repeatTime = 0;
    int repeatedCount = 0;
    float passedTime = 0;
    TimerState currentTimerState = TimerState::Start;
    bool ignoreTimeScale = false;
    Callback onStart, onPause, onResume, onCompleted, onCancel;
    TimingCallback onTiming;
    Callback onReStart;
    Callback onDriverPause, onDriverResume;

    void Pause();
    void Resume();
    void ReStart(float delay = 0);
    void Cancel();
    void AddDuration(float time) { duration += time; }
    void AddRepeatCount(int count) { repeatCount += count; }

    // The driver's steps.
    void OnStart();
    void OnUpdate(float time);
    void OnStop();
    void SetTimerState(TimerState state) {
        currentTimerState = state;
        platform::FrameDemand::EveryFrame();  // its driver acts on it in the next frame
    }
    void InitDriverAction(Callback pause, Callback resume);

    // Changes at every cancel and restart, so a driver can tell that its callbacks did either.
    unsigned epoch() const { return epoch_; }
    TimerDriver* driver() const { return driver_.get(); }

private:
    void AttachNewDriver();
    platform::Handle<TimerDriver> driver_;
    unsigned epoch_ = 0;
};

}  // namespace Tervalo
