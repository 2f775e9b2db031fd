/*
 * Runs the clock of one timer. Each Update first advances the timer, which may start, report,
 * repeat or finish it, and then announces when the next frame is needed. The position in a run is
 * the clock minus m_startTime, and a start time in the future makes it negative, which serves as
 * the wait before a run. Timer callbacks may cancel, restart or pause the timer in the middle of a
 * step, so Advance checks after each user callback whether it may go on.
 */
#include "foundation/TimerDriver.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace Tervalo {

void TimerDriver::InitTimerDriver(std::shared_ptr<Timer> data) {
    m_currentTimer = std::move(data);
    // The callbacks hold a handle instead of this, because the timer can outlive its driver; once
    // the driver is gone they do nothing.
    auto self = handleAs<TimerDriver>();
    m_currentTimer->InitDriverAction(
        [self] {
            if (auto* d = self.get()) d->OnPause();
        },
        [self] {
            if (auto* d = self.get()) d->OnResume();
        });
}

void TimerDriver::CloseTimerDriver() {
    // Unbound while the timer is still reachable. With m_currentTimer empty, any later Update
    // returns at once.
    if (m_currentTimer) m_currentTimer->InitDriverAction({}, {});
    m_currentTimer.reset();
    platform::World::Instance().Destroy(&gameObject());
}

double TimerDriver::CurrentTime() const {
    if (m_currentTimer && m_currentTimer->ignoreTimeScale) return platform::Time::realtimeSinceStartup();
    return platform::Time::time();
}

bool TimerDriver::IsTiming() const {
    if (!m_currentTimer) return false;
    auto s = m_currentTimer->currentTimerState;
    return s != Timer::TimerState::Pause && s != Timer::TimerState::Stop;
}

// With the clock at 10 and a delay of 2, startAt is 12 and m_duration begins at -2. m_passedCount
// is left alone because repetitions come through here too.
void TimerDriver::BeginRun(double startAt) {
    m_startTime = startAt;
    m_currentTime = 0;
    m_passedTime = 0;
    m_duration = 0;
    m_lastTime = 0;
    m_isTimerPrepared = false;
}

void TimerDriver::Update() {
    Advance();
    TellDemand();
}

void TimerDriver::TellDemand() const {
    if (!m_currentTimer) return;
    using S = Timer::TimerState;
    const S state = m_currentTimer->currentTimerState;
    if (state == S::Pause) return;
    // Stop needs one more frame to close the driver, Start one to begin the run, and without an
    // interval every frame reports.
    if (state == S::Stop || state == S::Start || m_currentTimer->intervalTime <= 0) {
        platform::FrameDemand::EveryFrame();
        return;
    }
    // The next report: the end of the start delay, else an interval after the last report.
    const double wait =
        m_duration < 0 ? -m_duration : m_currentTimer->intervalTime - (m_duration - m_lastTime);
    if (m_currentTimer->ignoreTimeScale) {
        platform::FrameDemand::DueIn(wait);
    } else {
        platform::FrameDemand::DueInScaled(wait);
    }
}

void TimerDriver::Advance() {
    using S = Timer::TimerState;
    std::shared_ptr<Timer> timer = m_currentTimer;  // callbacks may close this driver
    if (!timer) return;
    switch (timer->currentTimerState) {
        case S::Pause:
            return;
        case S::Stop:
            CloseTimerDriver();
            return;
        case S::Start:
            // Goes on below in the same update, so a timer without delay calls onStart right away.
            BeginRun(CurrentTime() + timer->delayTime);
            m_passedCount = 0;
            timer->SetTimerState(S::Prepare);
            break;
        default:
            break;
    }
    // The state alone would not do: after OnStop it is Stop whether the run simply ended or
    // onCompleted cancelled the timer.
    const unsigned epoch = timer->epoch();
    // Any callback may cancel or restart the timer; then this update has nothing more to do with it.
    // Pausing from a callback ends this update too.
    auto interrupted = [&] {
        return m_currentTimer != timer || timer->epoch() != epoch || timer->currentTimerState == S::Pause;
    };

    m_duration = CurrentTime() - m_startTime;
    if (m_duration < 0) return;  // still waiting
    if (!m_isTimerPrepared) {
        // Set before the callback, so a pause from onStart resumes into Timing and onStart is not
        // called twice in a run.
        m_isTimerPrepared = true;
        timer->OnStart();
        if (interrupted()) return;
        timer->SetTimerState(S::Timing);
    }
    // The end of the run is tested only at a report: with duration 1 and interval 0.4, the run
    // ends at the first report that reaches 1, around 1.2.
    if (m_duration - m_lastTime < timer->intervalTime) return;
    m_lastTime = m_duration;
    m_currentTime = m_passedTime + m_duration;
    timer->OnUpdate(static_cast<float>(m_currentTime));
    if (interrupted()) return;
    if (m_currentTime < timer->duration) return;

    timer->OnStop();
    if (interrupted()) {
        // A cancel from onCompleted leaves this driver bound, so it closes here. A restart has
        // already closed it and bound a new one.
        if (m_currentTimer == timer && timer->currentTimerState == S::Stop) CloseTimerDriver();
        return;
    }
    ++m_passedCount;
    // With repeatCount 3, m_passedCount 1 and 2 start another run and 3 ends the timer. The count
    // is read now, so AddRepeatCount from a callback still takes effect.
    const bool repeat =
        timer->repeatCount < 0 || (timer->repeatCount > 0 && m_passedCount < timer->repeatCount);
    if (!repeat) {
        CloseTimerDriver();
        return;
    }
    BeginRun(CurrentTime() + timer->repeatTime);
    // Replaces the Stop set by OnStop, which would otherwise close the driver in the next update.
    timer->SetTimerState(S::Prepare);
}

void TimerDriver::OnPause() {
    // Keep the counted time exact: what ran so far is banked, the time since the last report carries over.
    pausedAt_ = CurrentTime() - m_startTime;
}

void TimerDriver::OnResume() {
    const double now = CurrentTime();
    if (pausedAt_ < 0) {
        m_startTime = now - pausedAt_;  // paused during a wait: the rest of the wait remains
    } else {
        // Paused at 1.3 after a report at 1.0, m_passedTime gains 1.3 and m_lastTime becomes -0.3.
        // With an interval of 0.5 the next report then comes 0.2 after resuming and counts 1.5.
        m_passedTime += pausedAt_;
        m_lastTime -= pausedAt_;
        m_startTime = now;
    }
    if (m_currentTimer)
        m_currentTimer->SetTimerState(m_isTimerPrepared ? Timer::TimerState::Timing
                                                        : Timer::TimerState::Prepare);
}

// Goes through the timer's own Pause and Resume, so its pause and resume callbacks run as well.
void TimerDriver::OnApplicationPause(bool paused) {
    if (!m_currentTimer) return;
    if (paused)
        m_currentTimer->Pause();
    else
        m_currentTimer->Resume();
}

}  // namespace Tervalo
