#pragma once
#include <cstdint>
#include <functional>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

// The end of the start-up loading animation.
class LoadCompleteAni : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kTypeName = "LoadCompleteAni";
    std::string TypeName() const override { return kTypeName; }

    using Load_Complete = std::function<void()>;
    using HandlerId = uint64_t;
    // The load-complete event: handlers run at once, in subscription order, and stay until removed.
    static HandlerId Add_load_Complete(Load_Complete handler);
    static void Remove_load_Complete(HandlerId id);
    static void ClearForTests();

    // Deactivates the hook's parent, then raises the event.
    void LoadCompleteAniEvent();
    static void LoadCompleteAniEvent_1();

    bool OnAnimationEvent(const platform::AnimationEvent& event) override;
};
