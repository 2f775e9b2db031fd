/*
 * Holds a timer's settings, state and callbacks, while a TimerDriver does the counting. Start and
 * ReStart set the state to Start, which the driver picks up in its next update; the driver then
 * calls OnStart, OnUpdate and OnStop, which pass the events on to the user's callbacks. Pause and
 * Resume reach the driver through the two callbacks it registers with InitDriverAction.
 */
#include "foundation/Timer.h"

#include <algorithm>

#include "foundation/TimerDriver.h"
#include "foundation/TimerManager.h"

namespace Tervalo {

std::shared_ptr<Timer> Timer::Start(Settings s) {
    auto timer = std::make_shared<Timer>();
    timer->delayTime = std::max(s.delayTime, 0.0f);
    timer->duration = s.duration;
    timer->intervalTime = s.intervalTime;
    timer->repeatCount = s.repeatCount;
    timer->repeatTime = s.repeatTime;
    timer->ignoreTimeScale = s.ignoreTimeScale;
    timer->onStart = std::move(s.start);
    timer->onTiming = std::move(s.update);
    timer->onCompleted = std::move(s.completed);
    timer->onPause = std::move(s.pause);
    timer->onResume = std::move(s.resume);
    timer->onCancel = std::move(s.cancel);
    timer->onReStart = std::move(s.restart);
    timer->repeatedCount = 0;
    timer->passedTime = 0;
    timer->currentTimerState = TimerState::Start;
    // Comes last: the driver needs the finished settings, and shared_from_this needs the
    // shared_ptr made above. The driver holds its own reference, so the timer keeps running if the
    // caller drops the result.
    timer->AttachNewDriver();
    return timer;
}

void Timer::AttachNewDriver() {
    // Never two drivers: one still bound (a cancel not yet seen by its update, or a restart from inside
    // the timer's own callbacks) is closed first.
    if (TimerDriver* old = driver_.get()) old->CloseTimerDriver();
    driver_ =
        TimerManager::Instance().CreateTimerDriver(shared_from_this(), "TimeDriver")->handleAs<TimerDriver>();
}

void Timer::Pause() {
    if (currentTimerState != TimerState::Prepare && currentTimerState != TimerState::Timing) return;
    currentTimerState = TimerState::Pause;
    // The driver records the elapsed time before the user's callback runs, so that callback may
    // already call Resume.
    if (onDriverPause) onDriverPause();
    if (onPause) onPause();
}

void Timer::Resume() {
    if (currentTimerState != TimerState::Pause) return;
    // The driver sets the new state here, Prepare or Timing, because it knows whether the start
    // delay was over.
    if (onDriverResume) onDriverResume();
    if (onResume) onResume();
}

void Timer::ReStart(float delay) {
    ++epoch_;
    // Read before the state is overwritten. A timer still running keeps its driver, which starts
    // over on seeing Start; a stopped one needs a new driver.
    const bool stopped = currentTimerState == TimerState::Stop;
    delayTime = std::max(delay, 0.0f);
    repeatedCount = 0;
    passedTime = 0;
    currentTimerState = TimerState::Start;
    if (stopped) AttachNewDriver();
    if (onReStart) onReStart();
}

void Timer::Cancel() {
    ++epoch_;
    // Only marks the timer; its driver closes itself in its next update. The state is set before
    // onCancel, so a ReStart from there gets a new driver.
    currentTimerState = TimerState::Stop;
    if (onCancel) onCancel();
}

void Timer::OnStart() {
    if (onStart) onStart();
}

void Timer::OnUpdate(float time) {
    passedTime = time;
    if (onTiming) onTiming(time);
}

void Timer::OnStop() {
    currentTimerState = TimerState::Stop;
    // Counted before onCompleted, which therefore sees 1 after the first run. Stop is also set
    // between repetitions, until the driver replaces it with Prepare.
    ++repeatedCount;
    if (onCompleted) onCompleted();
}

void Timer::InitDriverAction(Callback pause, Callback resume) {
    onDriverPause = std::move(pause);
    onDriverResume = std::move(resume);
}

}  // namespace Tervalo
