#pragma once
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SkeletonAnimation;
}

// The curtain clip's events: the covered midpoint, the end, and the dog's animation.
class LoadSceneAniCallback : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kTypeName = "LoadSceneAniCallback";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<platform::SkeletonAnimation> dogSpine1;

    void AnimInHalf();
    // Deactivates the hook's parent, then tells the curtain it has opened.
    void AniCompleteCallback();
    void CleanSpine();
    void PlayDogSpine() {}

    bool OnAnimationEvent(const platform::AnimationEvent& event) override;
};
