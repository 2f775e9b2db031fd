/*
 * Moves a clip's time forward, samples the pose and fires the events passed, in that order, so
 * handlers see the object already posed. Start, Stop and Rewind raise generation_; Advance and
 * FireEvents compare it after each call that can run foreign code and give up the step if it
 * changed. fresh_ makes the first event range include its start, so events at time 0 fire.
 * NextChange and TellNextChange turn the same state into a request for the next frame.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
// Slack in seconds for comparing times, so rounding in summed frame steps neither misses an event
// nor repeats it.
constexpr double kEps = 1e-6;
}

void DeliverAnimationEvent(SceneObject& object, const AnimationEvent& event) {
    bool handled = false;
    // Copied: a handler may add components.
    std::vector<Component*> components;
    for (auto& c : object.components()) components.push_back(c.get());
    for (Component* c : components) {
        // The call stands left of ||, so every receiver gets the event even after one has handled
        // it.
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c))
            handled = r->OnAnimationEvent(event) || handled;
    }
    if (!handled)
        HostLog::Warning("AnimationEvent '" + event.function + "' on '" + object.name() +
                         "' has no receiver");
}

void ClipPlayer::Start(const AnimationClip* clip, double time) {
    ++generation_;
    clip_ = clip;
    playing_ = clip != nullptr;
    time_ = clip ? std::clamp(time, 0.0, clip->length()) : 0;
    fresh_ = true;
    loops_ = 0;
    startFrame_ = Time::frameCount();
    FrameDemand::EveryFrame();
}

void ClipPlayer::Stop() {
    // Raised here too, so that a handler calling Stop ends the step in progress.
    ++generation_;
    playing_ = false;
}

void ClipPlayer::Rewind() {
    ++generation_;
    time_ = 0;
    fresh_ = true;
    loops_ = 0;
    if (playing_) startFrame_ = Time::frameCount();
}

double ClipPlayer::NextChange() const {
    if (!playing_ || !clip_) return std::numeric_limits<double>::infinity();
    // Just started, or events at the loop's start still to fire.
    if (startFrame_ >= Time::frameCount() || fresh_) return 0;
    const double left = clip_->StillUntil(time_) - time_;
    return left > kEps ? left : 0;
}

void ClipPlayer::TellNextChange(bool realTime, double speed) const {
    const double left = NextChange();
    if (left == std::numeric_limits<double>::infinity()) return;
    if (left <= 0 || speed <= 0) {
        FrameDemand::EveryFrame();
    } else if (realTime) {
        // Clip seconds become clock seconds: 0.3 s of clip at speed 2 is due in 0.15 s.
        FrameDemand::DueIn(left / speed);
    } else {
        FrameDemand::DueInScaled(left / speed);
    }
}

bool ClipPlayer::FireEvents(double from, double to, bool fromInclusive, SceneObject& root) {
    const uint64_t gen = generation_;
    for (const auto& e : clip_->events()) {
        // An event exactly at from was fired by the step that ended there, so it counts only when
        // fromInclusive is set.
        const bool after = fromInclusive ? e.time + kEps >= from : e.time > from + kEps;
        if (!after || e.time > to + kEps) continue;
        DeliverAnimationEvent(root, e);
        if (gen != generation_) return false;
    }
    return true;
}

int ClipPlayer::Advance(double dt, SceneObject& root) {
    if (!playing_ || !clip_ || startFrame_ >= Time::frameCount()) return 0;
    const double len = clip_->length();
    const uint64_t gen = generation_;
    int completed = 0;
    double from = time_;
    double to = time_ + dt;
    // A looping clip of length 0 is played as a single pass, because subtracting its length below
    // would never bring the loop to an end.
    if (!clip_->loop() || len <= 0) {
        const bool ends = to + kEps >= len;
        time_ = ends ? len : to;
        clip_->Sample(root, time_);
        // Sampling can change the player as well: a track may deactivate the animated object, and
        // Animator::OnDisable stops the player.
        if (gen != generation_) return 0;
        if (!FireEvents(from, time_, fresh_, root)) return 0;
        fresh_ = false;
        if (ends) {
            // Set only after the events, and skipped when a handler restarted the player, so a
            // restart from the last event is kept.
            playing_ = false;
            ++loops_;
            completed = 1;
        }
        return completed;
    }
    // A loop: each passed end fires the rest of that loop's events, then the next loop starts at 0.
    while (to + kEps >= len) {
        // For length 0.4, time 0.3 and dt 0.6, the first round covers 0.3 to 0.4, the second 0 to
        // 0.4, and the step ends at 0.1 with two loops completed.
        clip_->Sample(root, len);
        if (gen != generation_) return completed;
        if (!FireEvents(from, len, fresh_, root)) return completed;
        ++loops_;
        ++completed;
        to -= len;
        from = 0;
        fresh_ = true;
        time_ = 0;
    }
    // The tolerance may count an end slightly early and leave to just below 0.
    time_ = std::max(0.0, to);
    clip_->Sample(root, time_);
    if (gen != generation_) return completed;
    if (FireEvents(from, time_, fresh_, root)) fresh_ = false;
    return completed;
}

}  // namespace platform
