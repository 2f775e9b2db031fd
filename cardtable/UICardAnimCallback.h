#pragma once
#include <functional>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

namespace Tervalo {

// Relays the events placed in card clips (shake, flip, jump, the wand's reveal) to callbacks.
class UICardAnimCallback : public platform::Component, public platform::AnimationEventReceiver {
public:
    using Callback = std::function<void()>;

    std::string TypeName() const override { return "UICardAnimCallback"; }

    void OnShakeStop() { Run(shakeCallback); }
    void OnFlipStop() { Run(flipCallback); }
    void OnJumpStop() { Run(jumpCallback); }
    void MagicMoveShow() { Run(magicMoveShow); }

    bool OnAnimationEvent(const platform::AnimationEvent& event) override;

    Callback shakeCallback;
    Callback flipCallback;
    Callback jumpCallback;
    Callback magicMoveShow;

private:
    static void Run(const Callback& callback) {
        if (callback) callback();
    }
};

}  // namespace Tervalo
