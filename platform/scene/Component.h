#pragma once
#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {

class SceneObject;

// Behaviour attached to a scene object. Hooks run on the frame loop in the order the world documents.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    Handle<Component> handle() const { return {const_cast<Component*>(this), life_}; }
    template <class T>
    Handle<T> handleAs() {
        return {static_cast<T*>(this), life_};
    }

    // Starts a routine on this component; its first step runs now, the rest on later frames.
    // Returns 0 when the object is inactive (the routine does not run, as on the original engine).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The type name templates use to create this component; empty for code-only components.
    virtual std::string TypeName() const { return {}; }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace platform
