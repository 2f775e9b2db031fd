/*
 * Plays a timeline of tweens and callbacks as if it were one tween. The adding methods take tweens
 * away from the manager and place them at fixed start times, stretching the duration to fit.
 * Render then turns loop time into a timeline position and moves each part to its own time by
 * GotoTime. position_ remembers the last time shown, which decides the direction of play and which
 * callbacks are still to fire.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/TweenManager.h"

namespace platform {

Sequence::Sequence() : Tween(0) {}

std::unique_ptr<Tween> Sequence::TakeOver(Tween& tween) {
    if (&tween == this) throw std::logic_error("a sequence cannot hold itself");
    // A delayed sequence gathers elapsed time before it begins, so both are checked.
    if (begun_ || elapsed() > 0) throw std::logic_error("a sequence takes parts only before it starts");
    // Detach throws for a tween the manager does not hold, so one tween cannot be put in two
    // sequences.
    auto owned = TweenManager::Instance().Detach(tween);
    owned->nested_ = true;
    // A part without end would hide everything after it.
    if (owned->loops_ < 0) owned->loops_ = 1;
    return owned;
}

void Sequence::Place(double time, std::unique_ptr<Tween> tween, std::function<void()> callback) {
    time = std::max(0.0, time);
    // The length is measured now, delay and loops included; changing them after the tween was
    // added does not shift later parts.
    const double end = time + (tween ? tween->FullDuration() : 0);
    items_.push_back({time, std::move(tween), std::move(callback)});
    lastStart_ = time;
    // After appending 1 s and joining 2 s the duration is 2, so the next Append starts at 2.
    SetDuration(std::max(static_cast<double>(duration()), end));
}

Sequence& Sequence::Append(Tween& tween) {
    auto owned = TakeOver(tween);
    Place(duration(), std::move(owned), nullptr);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    auto owned = TakeOver(tween);
    Place(lastStart_, std::move(owned), nullptr);
    return *this;
}

Sequence& Sequence::Insert(double time, Tween& tween) {
    auto owned = TakeOver(tween);
    Place(time, std::move(owned), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (begun_) throw std::logic_error("a sequence takes parts only before it starts");
    // A pause counts as the last part: a Join after it starts together with the pause.
    lastStart_ = duration();
    SetDuration(duration() + std::max(0.0, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (begun_) throw std::logic_error("a sequence takes parts only before it starts");
    Place(duration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    if (begun_) throw std::logic_error("a sequence takes parts only before it starts");
    Place(time, nullptr, std::move(callback));
    return *this;
}

void Sequence::Render(double loopTime, bool reversed) {
    const double now = reversed ? duration() - loopTime : loopTime;
    constexpr double kEps = 1e-6;
    if (now + kEps >= position_) {
        due_.clear();
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& p = items_[i];
            if (p.start > now + kEps) continue;
            if (p.tween) {
                if (p.tween->IsComplete() || p.tween->killed_) continue;
                // Sorted by when the part ends, or by now if it is still running. A tween from 0
                // to 0.5 thus shows its end before a callback at 0.7 when one frame passes both.
                due_.push_back({std::min(p.start + p.tween->FullDuration(), now), i});
            } else if (p.start > position_ + kEps) {
                // Fires only when its time lies past the last position, so once per forward pass.
                due_.push_back({p.start, i});
            }
        }
        std::stable_sort(due_.begin(), due_.end(), [](auto& a, auto& b) { return a.first < b.first; });
        position_ = now;
        for (auto& [time, i] : due_) {
            Item& p = items_[i];
            if (!p.tween) {
                p.callback();
                if (killed_) return;
                continue;
            }
            // The manager checks only the sequence's own link, so each part's link is checked
            // here.
            if (!p.tween->LinkAlive()) {
                p.tween->killed_ = true;
                continue;
            }
            p.tween->GotoTime(now - p.start);
            if (killed_) return;
        }
        return;
    }
    // Played backwards (a yoyo loop): parts go back towards their starts; callbacks stay silent.
    position_ = now;
    for (size_t k = items_.size(); k-- > 0;) {
        Item& p = items_[k];
        if (!p.tween || !p.tween->begun_ || p.tween->killed_ || !p.tween->LinkAlive()) continue;
        // Parts not yet reached get a negative time, which GotoTime treats as 0.
        p.tween->GotoTime(now - p.start);
    }
}

void Sequence::RestartLoop() {
    // Later parts first, so a value several parts share ends at its first part's start.
    for (size_t k = items_.size(); k-- > 0;)
        if (items_[k].tween && !items_[k].tween->killed_) items_[k].tween->Rewind();
    // Lets callbacks fire again in the next loop, those at time 0 included.
    position_ = -1;
}

}  // namespace platform
