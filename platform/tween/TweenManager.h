#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace platform {

// Owns the running tweens of the current world and steps them once per frame after the routines.
// Reached through Instance(); World::Reset takes it away with the old world.
class TweenManager {
public:
    static constexpr World::Stage kStage = World::Stage::AfterRoutines;
    static TweenManager& Instance();

    // Takes a new tween; it first moves in the next frame.
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        Register(std::move(tween));
        return ref;
    }

    // Ends a tween: with complete it first jumps to its end and runs OnComplete (once). False when no
    // running tween has that id.
    bool Kill(TweenId id, bool complete = false);
    // Every tween whose target is target; the number killed. A null target matches nothing.
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    bool IsRunning(TweenId id) const;
    size_t ActiveCount() const;

    // A running tween leaves the manager to become part of a sequence. Throws when it is not here.
    std::unique_ptr<Tween> Detach(Tween& tween);

    // The frame hook.
    void FrameStep();

private:
    void Register(std::unique_ptr<Tween> tween);
    void KillOne(Tween& t, bool complete);
    void Purge();

    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace platform
