#pragma once
// The two-page tab screens (statistics, best scores): a tab switched on shows its page and its chosen label,
// switched off the other page and its unchosen label.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo::TabPages {

using Obj = platform::Handle<platform::SceneObject>;

inline void ShowObject(const Obj& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

inline void Switch(bool on, const Obj& page, const Obj& otherPage, const Obj& chosenLabel,
                   const Obj& unchosenLabel) {
    ShowObject(page, on);
    ShowObject(otherPage, !on);
    ShowObject(chosenLabel, on);
    ShowObject(unchosenLabel, !on);
}

}  // namespace Tervalo::TabPages
