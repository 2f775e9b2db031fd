#pragma once
#include <memory>
#include <string>

#include "foundation/SingletonComponent.h"
#include "foundation/Timer.h"

namespace Tervalo {

class TimerDriver;

// Parent of the timer drivers, each a child object of its own.
class TimerManager : public SingletonComponent<TimerManager> {
public:
    static constexpr const char* kObjectName = "TimerManager";
    TimerDriver* CreateTimerDriver(std::shared_ptr<Timer> data, const std::string& name);
};

}  // namespace Tervalo
