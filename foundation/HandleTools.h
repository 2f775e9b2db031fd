#pragma once
// Small null-safe steps on the handles a screen keeps of its template's objects.
#include <string>

#include "foundation/UIButtonTools.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo::HandleTools {

inline void SetActive(const platform::Handle<platform::SceneObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}
inline bool IsShown(const platform::Handle<platform::SceneObject>& object) {
    auto* o = object.get();
    return o && o->activeSelf();
}
inline void SetText(const platform::Handle<platform::Text>& text, std::string value) {
    if (auto* t = text.get()) t->SetText(std::move(value));
}
inline platform::Vec3 WorldPosition(const platform::Handle<platform::SceneObject>& object) {
    auto* o = object.get();
    return o ? platform::RectTransform::Of(*o).position() : platform::Vec3{};
}
template <class C>
void SetObjectActive(const platform::Handle<C>& component, bool active) {
    if (auto* c = component.get()) c->gameObject().SetActive(active);
}

// Binds a tap on the object's button to an operation of a component, for as long as the component lives.
template <class C>
void BindClick(platform::SceneObject* object, C& owner, void (C::*op)()) {
    QVSdk::UIButtonTools::AddClick(object, [self = owner.template handleAs<C>(), op] {
        if (auto* c = self.get()) (c->*op)();
    });
}

}  // namespace Tervalo::HandleTools
