/*
 * Connects a controller's states to a single ClipPlayer: entering a state starts its clip, and
 * each step advances that clip before looking for a transition. Restart, Play, Rewind and
 * transitions all go through Enter, so the state name, its speed and the player change together.
 * The bool parameters are a private copy of the controller's defaults, and a restart discards
 * whatever SetBool wrote.
 */
#include "platform/anim/Animator.h"

#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {

// On an inactive object only the pointer changes; OnEnable does the restart later.
void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    if (isActiveAndEnabled()) Restart();
}

void Animator::Restart() {
    player_.Stop();
    state_.clear();
    bools_.clear();
    if (!controller_) return;
    bools_ = controller_->parameters();
    // The lookup is dereferenced unchecked because AnimatorController::FromJson rejects a
    // controller whose default state does not exist.
    Enter(*controller_->FindState(controller_->defaultState()), 0);
}

void Animator::Enter(const AnimatorController::State& state, float normalizedTime) {
    state_ = state.name;
    stateSpeed_ = state.speed;
    const double length = state.clip ? state.clip->length() : 0;
    // The share becomes clip seconds: 0.5 of a 0.4 s clip starts at 0.2. A state without a clip is
    // entered all the same, with the player not playing.
    player_.Start(state.clip, length * std::clamp(normalizedTime, 0.0f, 1.0f));
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(name) : nullptr;
    if (!s) {
        HostLog::Warning("Animator.Play: state '" + std::string(name) + "' not found on " +
                         gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) return;
    Enter(*s, normalizedTime);
}

void Animator::Rewind() {
    if (controller_ && !state_.empty()) {
        // Entering the state anew also revives a clip that had ended or was stopped, which
        // ClipPlayer::Rewind alone would not do.
        if (const auto* s = controller_->FindState(state_)) Enter(*s, 0);
    }
}

void Animator::Stop() {
    player_.Stop();
}

void Animator::SetBool(std::string_view name, bool value) {
    FrameDemand::EveryFrame();  // a transition may follow
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        HostLog::Warning("Animator: parameter '" + std::string(name) + "' does not exist");
        return;
    }
    it->second = value;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = player_.clip();
    if (state_.empty() || !clip) return 0;
    const double length = clip->length();
    // A clip of length 0 has no share to divide out, so it counts as 0 until it has completed and
    // 1 afterwards.
    const double share = length > 0 ? player_.time() / length : (player_.completedLoops() > 0 ? 1 : 0);
    // With two loops done and 0.1 s into a 0.4 s looping clip this gives 2.25.
    return static_cast<float>(clip->loop() ? player_.completedLoops() + share : share);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

double Animator::ClipLength(std::string_view name) const {
    if (!controller_) return 0;
    // Clip names win over state names when both match.
    if (const AnimationClip* c = controller_->FindClip(name)) return c->length();
    if (const auto* s = controller_->FindState(name); s && s->clip) return s->clip->length();
    return 0;
}

std::vector<std::string> Animator::PlayingClipNames() const {
    if (!controller_ || state_.empty() || !isActiveAndEnabled()) return {};
    const auto* s = controller_->FindState(state_);
    if (!s || !s->clip) return {};
    return {s->clip->name()};
}

void Animator::OnEnable() {
    AnimationSystem::Instance().Join(this);
    Restart();
}

void Animator::OnDisable() {
    player_.Stop();
    AnimationSystem::Leave(this);
}

void Animator::AnimationStep() {
    if (!controller_) return;
    // The object's speed and the state's speed multiply: 2 and 0.5 cancel out.
    const double dt = (realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed * stateSpeed_;
    const std::string before = state_;
    player_.Advance(dt, gameObject());
    // An event handler that entered another state has decided; no transition on top of it.
    if (state_ != before || !isActiveAndEnabled()) return;
    for (const auto& t : controller_->transitions()) {
        // A "*" transition is skipped when its target is the current state; otherwise it would
        // restart that state at every step while its condition holds.
        if (t.from != "*" ? t.from != state_ : t.to == state_) continue;
        if (t.atEnd && player_.completedLoops() < 1) continue;
        bool match = true;
        // An empty condition matches at once, so such a transition depends on atEnd alone.
        for (const auto& [name, value] : t.when) match = match && GetBool(name) == value;
        if (!match) continue;
        // The first match in the controller's order wins, and at most one transition is taken per
        // step. The entered clip first moves in the next frame.
        Enter(*controller_->FindState(t.to), 0);
        break;
    }
}

}  // namespace platform
