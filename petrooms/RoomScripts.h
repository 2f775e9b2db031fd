#pragma once
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// A zone of the room floor that a dog's footprint (an object tagged "Dog") is in: set while one overlaps it,
// cleared when the last leaves. Checked after each frame's moves.
class TriggterDog : public platform::Component {
public:
    bool isTrigger = false;
    void Start() override;
    void LateUpdate() override;

private:
    bool inside_ = false;
};

// Watches the shower animation to its end.
class FoodEvent : public platform::Component {
public:
    using SoapAniCompleteEvent = platform::Signal<>;
    static inline SoapAniCompleteEvent soapAniCompleteEvent;

    platform::Handle<platform::Animator> _animator;
    bool isStartAni = false;

    void StartAni();
    void SoapComplete();
    static bool PlayWasOver(const platform::Animator& animator);
    void Update() override;
};

// Where a point lies for an object on the room floor: ahead (forward · offset) and to its right.
class JudgeIsForwardRightBaseSomeOneTransfrom {
public:
    static float GetIsForwardValue(platform::SceneObject& transform, platform::Vec3 point);
    static bool IsForward(platform::SceneObject& transform, platform::Vec3 point);
    static float GetIsRightValue(platform::SceneObject& transform, platform::Vec3 point);
    static bool IsRight(platform::SceneObject& transform, platform::Vec3 point);
};

// Components the room's template carries for the scene's bindings; they do nothing themselves.
class SceneRoomManager : public platform::Component {};
class ShowerManager : public platform::Component {};
class ShowerFoodManager : public platform::Component {};
class SoapEvent : public platform::Component {};
class ModelAni : public platform::Component {
public:
    float minX = 0, maxX = 0, minZ = 0, MaxZ = 0;
    platform::Handle<platform::SceneObject> ani, dog;
    void Run() {}
};

}  // namespace Tervalo
