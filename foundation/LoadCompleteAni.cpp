/*
 * Turns two named events of the loading animation into one load-complete signal. The signal is
 * shared by all instances, so code can subscribe through the static calls without having the
 * component.
 */
#include "foundation/LoadCompleteAni.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Signal.h"

namespace {
platform::Signal<>& LoadComplete() {
    static platform::Signal<> event;
    return event;
}
}  // namespace

LoadCompleteAni::HandlerId LoadCompleteAni::Add_load_Complete(Load_Complete handler) {
    return LoadComplete().AddListener(std::move(handler));
}

void LoadCompleteAni::Remove_load_Complete(HandlerId id) {
    LoadComplete().RemoveListener(id);
}

void LoadCompleteAni::ClearForTests() {
    LoadComplete().RemoveAllListeners();
}

void LoadCompleteAni::LoadCompleteAniEvent() {
    // The parent goes inactive before the handlers run, so they find it already hidden; an object
    // without a parent just raises the event.
    if (auto* parent = gameObject().parent()) parent->SetActive(false);
    LoadComplete().Invoke();
}

void LoadCompleteAni::LoadCompleteAniEvent_1() {
    LoadComplete().Invoke();
}

bool LoadCompleteAni::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.function == "LoadCompleteAniEvent") {
        LoadCompleteAniEvent();
    } else if (event.function == "LoadCompleteAniEvent_1") {
        LoadCompleteAniEvent_1();
    } else {
        return false;
    }
    return true;
}
