/*
 * Gives each timer a child object with a TimerDriver on it, bound to the timer before the driver
 * is handed back.
 */
#include "foundation/TimerManager.h"

#include "foundation/TimerDriver.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

TimerDriver* TimerManager::CreateTimerDriver(std::shared_ptr<Timer> data, const std::string& name) {
    platform::SceneObject* object = gameObject().AddChild(name);
    auto* driver = object->AddComponent<TimerDriver>();
    driver->InitTimerDriver(std::move(data));
    return driver;
}

}  // namespace Tervalo
