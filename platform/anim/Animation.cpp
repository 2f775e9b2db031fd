/*
 * Keeps clips by name and drives a single ClipPlayer with them. Play, OnEnable and a late AddClip
 * each record the name in current_ and start the player; AnimationStep then moves the clip on. The
 * component joins the AnimationSystem when enabled or played and leaves it when disabled. Clips
 * are held as plain pointers and not owned, so they must outlive their use here.
 */
#include "platform/anim/Animation.h"

#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace platform {

void Animation::AddClip(const AnimationClip* clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    for (auto& [n, c] : clips_) {
        // A known name swaps the clip in its slot and leaves the default as it is.
        if (n == name) {
            c = clip;
            return;
        }
    }
    const bool first = default_.empty();
    if (first) default_ = name;
    clips_.emplace_back(std::move(name), clip);
    // Clips set up after the object became active still start by themselves.
    if (first && playAutomatically && isActiveAndEnabled() && !player_.playing()) {
        current_ = default_;
        player_.Start(clip);
    }
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (auto& [n, c] : clips_)
        if (n == name) return c;
    return nullptr;
}

double Animation::ClipLength(std::string_view name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length() : 0;
}

void Animation::SetDefaultClip(std::string_view name) {
    // Starts nothing and does not check the name; it counts at the next Play() or OnEnable.
    default_ = std::string(name);
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        HostLog::Warning("The animation state " + std::string(name) +
                         " could not be played because it couldn't be found");
        return false;
    }
    if (!isActiveAndEnabled()) return false;
    if (player_.playing() && current_ == name) return true;
    current_ = std::string(name);
    player_.Start(clip);
    AnimationSystem::Instance().Join(this);
    return true;
}

bool Animation::Play() {
    return !default_.empty() && Play(default_);
}

void Animation::Rewind() {
    player_.Rewind();
}

void Animation::Stop() {
    player_.Rewind();
    player_.Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return player_.playing() && current_ == name;
}

void Animation::OnEnable() {
    AnimationSystem::Instance().Join(this);
    if (playAutomatically && !default_.empty()) {
        current_ = default_;
        player_.Start(GetClip(default_));
    }
}

void Animation::OnDisable() {
    Stop();
    AnimationSystem::Leave(this);
}

void Animation::AnimationStep() {
    // speed scales either clock: at speed 2 a frame of 0.02 s moves the clip by 0.04 s.
    const double dt = (realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    player_.Advance(dt, gameObject());
}

}  // namespace platform
