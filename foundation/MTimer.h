#pragma once
#include <functional>

namespace Tervalo {

// A countdown on the game's scaled frame time, owned by its holder and advanced from the holder's own
// per-frame handler with Update().
class MTimer {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float elapsed)>;

    Callback timerCompleteAc;
    Callback timerStartAc;
    UpdateCallback timerUpdateAc;

    // Sets the duration and callbacks; starts at once (running startAc) when isOn. The elapsed time stays.
    void Init(float ftime, Callback startAc, Callback completeAc, bool isOn, UpdateCallback updateAc = {});
    // Runs on from the kept elapsed time (0 after a completion or Stop).
    void Start();
    void Start(float newTime);
    // One tick: the scaled frame time is added; at the duration the timer stops, resets and completes.
    void Update();
    void Stop();
    // A duration of 0 or less is kept all the same, with a warning; such a timer never ticks.
    void SetTime(float ftime);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { isOn_ = on; }
    float Timer() const { return timer_; }
    float Time() const { return time_; }

private:
    bool isOn_ = false;
    float timer_ = 0;
    float time_ = 0;
};

}  // namespace Tervalo
