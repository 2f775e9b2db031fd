/*
 * Runs the joined Animated objects once per FrameStep in the order they joined, then asks them
 * when the next frame is needed. Joining, leaving and stepping share one list of raw pointers, so
 * an object has to leave before it dies, which the base destructor ensures. A step may itself add
 * or remove members, and stepping_ tells Leave which kind of removal fits.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/HostLog.h"
#include "platform/time/FrameDemand.h"
#include "platform/tween/WorldService.h"

namespace platform {

Animated::~Animated() {
    AnimationSystem::Leave(this);
}

void Animated::TellNextChange() const {
    if (AnimationRunning()) FrameDemand::EveryFrame();
}

AnimationSystem& AnimationSystem::Instance() {
    return WorldService<AnimationSystem>::Get();
}

void AnimationSystem::Join(Animated* a) {
    if (std::find(members_.begin(), members_.end(), a) == members_.end()) members_.push_back(a);
    FrameDemand::EveryFrame();
}

void AnimationSystem::Leave(Animated* a) {
    auto* self = WorldService<AnimationSystem>::Find();
    if (!self) return;
    auto it = std::find(self->members_.begin(), self->members_.end(), a);
    if (it == self->members_.end()) return;
    // Mid-step the slot is emptied, not erased, so the step's index stays right.
    if (self->stepping_) {
        *it = nullptr;
    } else {
        self->members_.erase(it);
    }
}

size_t AnimationSystem::count() const {
    return static_cast<size_t>(
        std::count_if(members_.begin(), members_.end(), [](Animated* a) { return a; }));
}

void AnimationSystem::FrameStep() {
    stepping_ = true;
    // Indexed with size() read anew each round: a step may join another object and reallocate the
    // list, which would break iterators. Such a newcomer is still reached in this pass.
    for (size_t i = 0; i < members_.size(); ++i) {
        Animated* a = members_[i];
        if (!a) continue;
        try {
            a->AnimationStep();
        } catch (const std::exception& e) {
            // Logged and passed over, so one failing object does not keep the rest from their
            // step.
            HostLog::Error(std::string("Animation step failed: ") + e.what());
        } catch (...) {
            HostLog::Error("Animation step failed: unknown exception");
        }
    }
    stepping_ = false;
    std::erase(members_, nullptr);
    for (Animated* a : members_) {
        a->TellNextChange();
        // Every frame is the strongest demand there is, so the remaining members cannot add to it.
        if (FrameDemand::Peek().everyFrame) break;
    }
}

}  // namespace platform
