#pragma once
#include <vector>

#include "platform/scene/World.h"

namespace platform {

// Something the animation layer advances once per frame, after the routines.
class Animated {
public:
    // Leaves the stepping however it ends: a component destroyed without being disabled included.
    virtual ~Animated();
    virtual void AnimationStep() = 0;
    // Whether the next step may change anything: while it does, frames come at the target rate.
    virtual bool AnimationRunning() const { return true; }
    // Tells FrameDemand when the next step may change anything, after this frame's step: every frame while
    // it runs, unless it knows its next change (a clip between its keys says when the next key is due).
    virtual void TellNextChange() const;
};

// Steps the enabled animation players, emitters and skeletons of the current world in the order they
// were enabled. Players join in OnEnable and leave in OnDisable.
class AnimationSystem {
public:
    static constexpr World::Stage kStage = World::Stage::AfterRoutines;
    static AnimationSystem& Instance();
    // Leaving never makes a system: a player disabled while the world is torn down finds none.
    static void Leave(Animated* a);

    void Join(Animated* a);
    size_t count() const;
    void FrameStep();

private:
    std::vector<Animated*> members_;
    bool stepping_ = false;
};

}  // namespace platform
