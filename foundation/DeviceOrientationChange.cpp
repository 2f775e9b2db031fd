#include "foundation/DeviceOrientationChange.h"

namespace QVSdk {

using platform::DeviceOrientation;
using platform::Screen;

void DeviceOrientationChange::Start() {
    isAlive = true;
    lockOrientation = false;
    orientation = Screen::deviceOrientation();
    StartRoutine(CheckForChange());
}

void DeviceOrientationChange::OnDestroy() {
    isAlive = false;
}

bool DeviceOrientationChange::Watched(DeviceOrientation o) {
    // Flat, upside down and unknown readings never start a turn.
    return o == DeviceOrientation::Portrait || o == DeviceOrientation::LandscapeLeft ||
           o == DeviceOrientation::LandscapeRight;
}

platform::Routine DeviceOrientationChange::CheckForChange() {
    resolution = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    while (isAlive) {
        if (!lockOrientation) {
            const platform::Vec2 now{static_cast<float>(Screen::width()),
                                     static_cast<float>(Screen::height())};
            if (now.x != resolution.x || now.y != resolution.y) {
                resolution = now;
                OnResolutionChange.Invoke();
            }
            const DeviceOrientation device = Screen::deviceOrientation();
            if (Watched(device) && device != orientation) StartRoutine(SendOrientationChange(CheckDelay));
        }
        // A new size or turn comes with a frame of its own: the watch asks for none.
        co_await platform::WaitAnyFrame{};
    }
}

platform::Routine DeviceOrientationChange::SendOrientationChange(float /*delay*/) {
    co_await platform::NextFrame();
    // Compared with the stored value only: a reading that went flat meanwhile is taken as it is.
    const DeviceOrientation device = Screen::deviceOrientation();
    if (device != orientation) {
        orientation = device;
        OnOrientationChange.Invoke();
    }
}

}  // namespace QVSdk
