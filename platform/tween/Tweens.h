/*
 * Forwards each call to the TweenManager of the current world, so game code can start and stop
 * tweens without holding the manager. The references returned point to tweens the manager owns.
 */
#pragma once
#include <functional>
#include <memory>

#include "platform/math/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace platform {

// The way game code starts and stops tweens:
//   Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.3f).SetEase(Ease::OutCubic);
namespace Tweens {

// T is deduced from end alone: passing 1 for a float value makes an int tween that rounds its
// steps, so name T. The getter is first called when the tween begins, so whatever the lambdas
// capture must outlive this call and the tween.
template <class T>
ValueTween<T>& To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                  float duration) {
    return TweenManager::Instance().Add(
        std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

inline Sequence& NewSequence() {
    return TweenManager::Instance().Add(std::make_unique<Sequence>());
}

inline bool Kill(TweenId id, bool complete = false) {
    return TweenManager::Instance().Kill(id, complete);
}
inline int KillTarget(const void* target, bool complete = false) {
    return TweenManager::Instance().KillTarget(target, complete);
}
inline int KillAll(bool complete = false) {
    return TweenManager::Instance().KillAll(complete);
}
inline bool IsTweening(const void* target) {
    return TweenManager::Instance().IsTweening(target);
}

}  // namespace Tweens
}  // namespace platform
