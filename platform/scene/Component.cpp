/*
 * Carries a component's enable switch and its entry points for routines. SetEnabled records the
 * flag even on an inactive object but runs no hook there; SceneObject reads the flag when the
 * object next becomes active. Routines go to the world's runner with this component as their
 * owner.
 */
#include "platform/scene/Component.h"

#include "platform/render/DrawState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"

namespace platform {

Component::Component() : life_(std::make_shared<detail::Life>()) {}

Component::~Component() {
    life_->alive = false;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    DrawState::Changed();
    FrameDemand::EveryFrame();
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Set before the hook runs, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return 0;
    return World::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Instance().routines().Stop(id);
}

void Component::StopAllRoutines() {
    World::Instance().routines().StopAll(this);
}

}  // namespace platform
