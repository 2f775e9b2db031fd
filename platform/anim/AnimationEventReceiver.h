#pragma once
#include "platform/anim/AnimationClip.h"

namespace platform {

// A component that takes the events of the clips played on its object: the player calls every receiver
// on the animated object; each answers whether it knew the function.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace platform
