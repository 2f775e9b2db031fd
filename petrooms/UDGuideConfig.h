#pragma once
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// A guide request: the object to point at, the spotlight's size and the wait before the page opens.
struct UDGuideConfig {
    platform::Handle<platform::SceneObject> targetObj;
    // The round spotlight's diameter, used when no size is given.
    float diameter = 150;
    // The spotlight's width and height; zero for the round one.
    platform::Vec2 withHeigh{0, 0};
    // Seconds before the page opens.
    float delayTime = 0;
    // The finger sits 80 units below the target.
    bool isFingerPos = false;
};

}  // namespace Tervalo
