#pragma once
// Finding the object that handles an event and calling its handler components.
#include <exception>
#include <string>

#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"

namespace platform::events {

template <class H>
bool HasHandler(const SceneObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest ancestor with an enabled handler of H.
template <class H>
SceneObject* GetEventHandler(SceneObject* o) {
    for (; o; o = o->parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled H of the object. A throwing handler is logged; the pointer routing goes on.
template <class H, class F>
bool Execute(SceneObject* o, F&& call) {
    if (!o) return false;
    bool any = false;
    const auto list = o->GetComponents<H>();
    for (H* h : list) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            call(*h);
        } catch (const std::exception& e) {
            HostLog::Error(std::string("Pointer handler failed: ") + e.what());
        }
    }
    return any;
}

template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* o, F&& call) {
    SceneObject* h = GetEventHandler<H>(o);
    if (h) Execute<H>(h, call);
    return h;
}

}  // namespace platform::events
