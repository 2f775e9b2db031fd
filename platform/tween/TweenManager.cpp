/*
 * Owns the free-running tweens and steps them once per frame. Register stamps each with an id and
 * its creation frame, FrameStep advances it, and Purge removes it once ended. Callbacks may start,
 * kill or detach tweens in the middle of a step, so kills only set a flag, detaching leaves an
 * empty slot, and loops go by index rather than iterator. Tweens taken over by a sequence are no
 * longer in the list, so searches here do not find them.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/log/HostLog.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/tween/WorldService.h"

namespace platform {

TweenManager& TweenManager::Instance() {
    return WorldService<TweenManager>::Get();
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->id_ = nextId_++;
    tween->createdFrame_ = Time::frameCount();
    tweens_.push_back(std::move(tween));
    // Asks for continuous frames while tweens exist; FrameStep renews the request.
    FrameDemand::EveryFrame();
}

void TweenManager::KillOne(Tween& t, bool complete) {
    if (!t.IsActive()) return;
    // Killed first when an OnComplete throws, so the tween never runs again.
    struct Mark {
        Tween& t;
        ~Mark() { t.killed_ = true; }
    } mark{t};
    // A tween whose object is gone must not write to it, even to complete.
    if (complete && t.LinkAlive()) t.Finish();
}

bool TweenManager::Kill(TweenId id, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]) continue;
        Tween& t = *tweens_[i];
        // An ended tween can stay listed until the next purge, so a matching id alone is not
        // enough.
        if (t.id_ == id && t.IsActive()) {
            KillOne(t, complete);
            return true;
        }
    }
    return false;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    int n = 0;
    // Indexes over the tweens there now: an OnComplete may start new ones, which stay.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!tweens_[i]) continue;
        Tween& t = *tweens_[i];
        if (t.target_ == target && t.IsActive()) {
            KillOne(t, complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    // Fixed before the loop, so tweens started by an OnComplete survive this call.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!tweens_[i]) continue;
        Tween& t = *tweens_[i];
        if (t.IsActive()) {
            KillOne(t, complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(),
                                 [&](auto& t) { return t && t->target_ == target && t->IsActive(); });
}

bool TweenManager::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return t && t->id_ == id && t->IsActive(); });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && t->IsActive(); }));
}

std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.get() == &tween; });
    // Refuses tweens that have ended or already belong to a sequence.
    if (it == tweens_.end() || !tween.IsActive()) throw std::logic_error("tween is not running on its own");
    auto out = std::move(*it);
    // The empty slot is purged with the killed tweens; erasing now would shift a running step.
    if (!stepping_) tweens_.erase(it);
    return out;
}

void TweenManager::Purge() {
    // Clears both ended tweens and the slots Detach emptied during a step.
    std::erase_if(tweens_, [](auto& t) { return !t || !t->IsActive(); });
}

void TweenManager::FrameStep() {
    const int64_t frame = Time::frameCount();
    stepping_ = true;
    // The size is read again each time because callbacks may add tweens. The vector may then
    // reallocate, but t stays valid since the tweens themselves do not move.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        // Tweens added during this step are reached by the loop but wait for the next frame.
        if (!t || !t->IsActive() || t->createdFrame_ >= frame) continue;
        if (!t->LinkAlive()) {
            t->killed_ = true;
            continue;
        }
        // One failing tween is logged and killed; the rest still get their step.
        try {
            t->Advance(t->realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            HostLog::Error(std::string("Tween failed: ") + e.what());
            t->killed_ = true;
        } catch (...) {
            HostLog::Error("Tween failed: unknown exception");
            t->killed_ = true;
        }
    }
    // Reset before Purge, when no index into the list is in use any more and erasing is allowed
    // again.
    stepping_ = false;
    Purge();
    if (!tweens_.empty()) FrameDemand::EveryFrame();
}

}  // namespace platform
