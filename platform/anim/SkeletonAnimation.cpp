/*
 * Plays keyframe clips on numbered tracks, each with a current entry and a queue. A name becomes
 * an entry through Find and Make, then Set or Add places it; AnimationStep advances the tracks by
 * scaled frame time, samples clips onto the object, reports completions and hands over to the
 * queue. Handlers may call back in during a step, so replaced entries wait in retired_ and a
 * changed generation_ cuts the current track's step short. TellNextChange works out how long the
 * next step can wait.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
// Slack for summed frame times: 0.9999999 counts as having reached the end of a one-second entry.
constexpr double kEps = 1e-6;
}

const AnimationClip* SkeletonAnimation::Find(std::string_view name) const {
    const AnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) HostLog::Warning("Animation not found: " + std::string(name) + " on " + gameObject().name());
    return clip;
}

// A negative track becomes track 0, and a missing one is created. The resize may move every Track,
// so a reference held from before is no longer valid.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

std::unique_ptr<SkeletonAnimation::TrackEntry> SkeletonAnimation::Make(int track, std::string name,
                                                                       const AnimationClip* clip,
                                                                       double duration, bool loop) {
    auto e = std::make_unique<TrackEntry>();
    e->track = track < 0 ? 0 : track;
    e->animation = std::move(name);
    e->clip = clip;
    e->duration = std::max(0.0, duration);
    e->loop = loop;
    // StepTrack skips an entry in the frame that made it, so one made in frame 10 first moves in
    // frame 11.
    e->startFrame = Time::frameCount();
    return e;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::Set(std::unique_ptr<TrackEntry> entry) {
    // Raised before TrackAt can grow the vector: a StepTrack up the call stack sees the change and
    // returns without touching its old Track reference.
    ++generation_;
    Track& t = TrackAt(entry->track);
    if (t.current) retired_.push_back(std::move(t.current));
    for (auto& q : t.queue) retired_.push_back(std::move(q));
    t.queue.clear();
    t.current = std::move(entry);
    // During a step the replaced entry may be the one whose handler is running, so it is freed
    // only when no step is under way.
    if (!stepping_) retired_.clear();
    return t.current.get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::Add(std::unique_ptr<TrackEntry> entry, float delay) {
    ++generation_;
    Track& t = TrackAt(entry->track);
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // With nothing to wait for, the delay becomes negative track time: 0.5 starts at -0.5 and
        // sampling begins at 0.
        entry->trackTime = -std::max(0.0f, delay);
        t.current = std::move(entry);
        return t.current.get();
    }
    if (delay > 0) {
        // startAfter is measured on the previous entry's track time, not from the moment of this
        // call.
        entry->startAfter = delay;
    } else if (last->loop && last == t.current.get() && last->duration > 0) {
        // Behind a running loop: at the end of the loop now playing.
        const double played = std::max(0.0, last->trackTime);
        // A 2 s loop at 3 s with delay -0.5 gives (1 + 1) * 2 - 0.5 = 3.5. The slack makes a loop
        // just short of its end aim for the following end.
        entry->startAfter = (std::floor(played / last->duration + kEps) + 1) * last->duration + delay;
    } else {
        // A loop that is itself still queued counts as one pass here.
        entry->startAfter = last->duration + delay;
    }
    t.queue.push_back(std::move(entry));
    return t.queue.back().get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationClip* clip = Find(name);
    if (!clip) return nullptr;
    return Set(Make(track, std::string(name), clip, clip->length(), loop));
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop,
                                                               float delay) {
    const AnimationClip* clip = Find(name);
    if (!clip) return nullptr;
    return Add(Make(track, std::string(name), clip, clip->length(), loop), delay);
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    // Without a clip nothing is sampled, so the bones keep their pose; mixDuration only sets when
    // the entry completes.
    return Set(Make(track, "<empty>", nullptr, mixDuration, false));
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration,
                                                                    float delay) {
    return Add(Make(track, "<empty>", nullptr, mixDuration, false), delay);
}

void SkeletonAnimation::ClearTrack(int track) {
    // Unlike TrackAt, an unknown track is ignored, neither clamped nor created.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    ++generation_;
    Track& t = tracks_[static_cast<size_t>(track)];
    if (t.current) retired_.push_back(std::move(t.current));
    for (auto& q : t.queue) retired_.push_back(std::move(q));
    t.queue.clear();
    if (!stepping_) retired_.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

size_t SkeletonAnimation::queued(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    return tracks_[static_cast<size_t>(track)].queue.size();
}

// Infinity means nothing is due on this track; 0 means it needs the very next frame.
double SkeletonAnimation::NextChange(const Track& t) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const TrackEntry* e = t.current.get();
    if (!e) return kNever;
    if (e->startFrame >= Time::frameCount() || e->trackTime < 0) return std::max(0.0, -e->trackTime);
    double next = kNever;
    if (!t.queue.empty()) next = t.queue.front()->startAfter - e->trackTime;
    const double len = e->duration;
    // A zero-length entry completes on its next step; after that only the queue can bring a
    // change.
    if (len <= 0) return e->completions < 1 ? 0 : next;
    // The next completion: each loop's end, or the one end.
    if (e->loop) {
        // With a 2 s loop, one completion and track time 3.5, the next end is 2 * 2 - 3.5 = 0.5 s
        // away.
        next = std::min(next, (e->completions + 1) * len - e->trackTime);
    } else if (e->completions < 1) {
        next = std::min(next, len - e->trackTime);
    }
    // Clip times run within one pass, so a loop's track time is wrapped before asking the clip.
    const double local = e->loop ? std::fmod(e->trackTime, len) : e->trackTime;
    if (e->clip && local < len) next = std::min(next, e->clip->StillUntil(local) - local);
    return next > kEps ? next : 0;
}

void SkeletonAnimation::TellNextChange() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : tracks_) next = std::min(next, NextChange(t));
    if (next == std::numeric_limits<double>::infinity()) return;
    // A zero or negative timeScale cannot be divided by, so it falls back to every frame.
    if (next <= 0 || timeScale <= 0) {
        FrameDemand::EveryFrame();
        return;
    }
    // Track seconds become scaled game seconds: 1 s of track at timeScale 2 is due in 0.5 s.
    FrameDemand::DueInScaled(next / timeScale);
}

void SkeletonAnimation::StepTrack(Track& t, double dt) {
    const uint64_t gen = generation_;
    const int64_t frame = Time::frameCount();
    if (!t.current || t.current->startFrame >= frame) return;
    TrackEntry* e = t.current.get();
    e->trackTime += dt;
    // Goes round once per entry, so a long frame can pass through several short ones, sampling and
    // completing each.
    for (;;) {
        if (e->trackTime >= 0 && e->clip) {
            const double len = e->duration;
            double local = e->trackTime;
            if (e->loop && len > 0) local = std::fmod(local, len);
            // A 2 s loop at 4.5 samples 0.5, while a one-shot past its end holds its last pose.
            e->clip->Sample(gameObject(), std::min(local, len));
        }
        int reached = 0;
        if (e->trackTime + kEps >= 0) {
            if (e->duration <= 0) {
                reached = 1;
            } else if (e->loop) {
                reached = static_cast<int>(std::floor(e->trackTime / e->duration + kEps));
            } else {
                reached = e->trackTime + kEps >= e->duration ? 1 : 0;
            }
        }
        // One report per loop end passed: a 1 s loop stepping from 0.9 to 3.1 reports three times.
        while (e->completions < reached) {
            ++e->completions;
            // Both hear of it even when the first replaces the entry (it stays alive until the step ends).
            if (e->complete) e->complete(*e);
            if (onComplete) onComplete(*e);
            // The handler changed some track, so t may be moved or refilled; completions still
            // owed wait for a later step if the entry is still current.
            if (gen != generation_) return;
        }
        if (t.queue.empty() || e->trackTime + kEps < t.queue.front()->startAfter) return;
        // The next entry takes over with the time this one ran past its start.
        const double over = std::max(0.0, e->trackTime - t.queue.front()->startAfter);
        retired_.push_back(std::move(t.current));
        t.current = std::move(t.queue.front());
        t.queue.pop_front();
        e = t.current.get();
        // An entry due at 2 s, reached at 2.3 s, starts at 0.3 s, so queued animations do not
        // drift.
        e->trackTime = over;
    }
}

void SkeletonAnimation::AnimationStep() {
    stepping_ = true;
    const double dt = Time::deltaTime() * timeScale;
    // Indexed, with the size read each time, because a handler may add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        StepTrack(tracks_[i], dt);
        // A handler may have disabled the component; the remaining tracks then stay where they
        // are.
        if (!isActiveAndEnabled()) break;
    }
    stepping_ = false;
    retired_.clear();
}

}  // namespace platform
