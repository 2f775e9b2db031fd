#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Screen.h"

namespace QVSdk {

// Watches the screen size and the device's orientation once per frame and raises an event when either
// changes. A new orientation is confirmed one frame after it is first seen.
class DeviceOrientationChange : public platform::Component {
public:
    // An event without arguments; listeners run in the order added.
    class Event {
    public:
        void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
        void Invoke() const {
            auto listeners = listeners_;
            for (auto& l : listeners) l();
        }

    private:
        std::vector<std::function<void()>> listeners_;
    };

    Event OnResolutionChange;
    Event OnOrientationChange;
    static inline float CheckDelay = 0.15f;  // kept for the scene's settings; confirmation takes one frame
    bool lockOrientation = false;
    platform::Vec2 resolution{};
    static inline platform::DeviceOrientation orientation = platform::DeviceOrientation::Unknown;
    bool isAlive = false;
    static inline bool orientationChange = false;

    void Start() override;
    void OnDestroy() override;

    platform::Routine CheckForChange();
    platform::Routine SendOrientationChange(float delay);

private:
    static bool Watched(platform::DeviceOrientation o);
};

}  // namespace QVSdk
