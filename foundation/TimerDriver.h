#pragma once
#include <memory>

#include "foundation/Timer.h"
#include "platform/scene/Component.h"

namespace Tervalo {

// Advances one Timer every frame, on its own scene object under TimerManager.
class TimerDriver : public platform::Component {
public:
    std::shared_ptr<Timer> m_currentTimer;
    double m_startTime = 0;    // clock value at which the current run starts counting
    double m_currentTime = 0;  // counted time of the current run
    double m_passedTime = 0;   // time counted before the last pause
    double m_duration = 0;     // clock time since m_startTime
    double m_lastTime = 0;     // m_duration at the last report
    bool m_isTimerPrepared = false;
    int m_passedCount = 0;

    void InitTimerDriver(std::shared_ptr<Timer> data);
    // Forgets the timer and destroys the driver's object.
    void CloseTimerDriver();
    void OnPause();
    void OnResume();

    double CurrentTime() const;
    bool IsTiming() const;

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Advance();
    // When the next report falls due, for the window host's idle wait.
    void TellDemand() const;
    void BeginRun(double startAt);
    double pausedAt_ = 0;  // m_duration when paused
};

}  // namespace Tervalo
