/*
 * Holds the timing shared by all tweens: delay, loops, direction, completion and callbacks. The
 * manager and sequences drive it through GotoTime, which waits out the delay, calls Begin once,
 * and has the subclass Render a time within one loop. Finish handles the end, whether reached in
 * time or forced by a kill. Since a Render or callback may kill the tween, killed_ is checked
 * again after each Render before going on.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
// Frame times are sums of 1/60: 30 frames must reach 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween::Tween(double duration) {
    SetDuration(duration);
}
Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero loops would mean a total length of zero, so it counts as one.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetRealTime(bool real) {
    realTime_ = real;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetLink(Handle<SceneObject> object) {
    // A target set earlier is kept. The pointer is taken before the handle is moved from.
    if (!target_) target_ = object.get();
    linkObject_ = std::move(object);
    linkedObject_ = true;
    return *this;
}
Tween& Tween::SetLink(Handle<Component> component) {
    if (!target_) target_ = component.get();
    linkComponent_ = std::move(component);
    linkedComponent_ = true;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

bool Tween::LinkAlive() const {
    // The flag tells a tween that was never linked, which lives on, from one whose object is gone.
    if (linkedObject_ && !linkObject_) return false;
    if (linkedComponent_ && !linkComponent_) return false;
    return true;
}

void Tween::GotoTime(double total) {
    if (killed_) return;
    elapsed_ = std::max(0.0, total);
    auto reversed = [this](int loop) { return loopType_ == LoopType::Yoyo && loop % 2 == 1; };
    if (elapsed_ + kTimeEpsilon < delay_) {
        // Only a sequence playing backwards brings a begun tween back before its start.
        if (begun_) {
            Render(0, false);
            currentLoop_ = 0;
            completed_ = false;
        }
        return;
    }
    if (!begun_) {
        // Set before the call, so Begin is not repeated even if it throws.
        begun_ = true;
        Begin();
    }
    // The delay test passes slightly early by the epsilon, which could make this difference
    // negative.
    const double t = std::max(0.0, elapsed_ - delay_);
    if (loops_ > 0 && t + kTimeEpsilon >= duration_ * loops_) {
        // Times past the end do nothing more once completed, so OnComplete does not repeat.
        if (!completed_) Finish();
        return;
    }
    completed_ = false;
    int loop = duration_ > 0 ? static_cast<int>(std::floor(t / duration_)) : 0;
    // A frame that crosses loop ends shows each passed loop's end first, so sequences fire what lies there.
    // A part of a sequence may kill it: nothing more runs once it has.
    while (currentLoop_ < loop) {
        // With 1 s loops, going from 0.9 to 2.1 shows the ends of loops 0 and 1, then 0.1 into
        // loop 2.
        Render(duration_, reversed(currentLoop_));
        if (killed_) return;
        ++currentLoop_;
        if (loopType_ == LoopType::Restart) RestartLoop();
    }
    // Time moved backwards, as in a reversed sequence: the loop is simply set, without showing the
    // ends between.
    if (loop < currentLoop_) currentLoop_ = loop;
    Render(std::clamp(t - loop * duration_, 0.0, duration_), reversed(loop));
    if (killed_) return;
    if (onUpdate_) onUpdate_();
}

void Tween::Finish() {
    if (killed_ || completed_) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    // An endless tween has no last loop, so it finishes the one it is in. A yoyo with two loops
    // ends on a reversed one, back at its start value.
    const int last = loops_ < 0 ? currentLoop_ : loops_ - 1;
    auto reversed = [this](int loop) { return loopType_ == LoopType::Yoyo && loop % 2 == 1; };
    while (currentLoop_ < last) {
        Render(duration_, reversed(currentLoop_));
        if (killed_) return;
        ++currentLoop_;
        if (loopType_ == LoopType::Restart) RestartLoop();
    }
    Render(duration_, reversed(last));
    if (killed_) return;
    // Set before the callbacks, so a kill from within them finds the tween no longer active.
    completed_ = true;
    if (onUpdate_) onUpdate_();
    if (onComplete_) onComplete_();
}

void Tween::Rewind() {
    // Shows the start values only if Begin has read them. begun_ stays set, so the next loop
    // reuses those values.
    if (begun_) Render(0, false);
    elapsed_ = 0;
    currentLoop_ = 0;
    completed_ = false;
}

}  // namespace platform
