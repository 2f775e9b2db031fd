#pragma once
#include <string_view>

namespace Tervalo {

// What ParaSetting needs of an animator: its boolean parameters by name. The animation layer's animator
// implements it and calls the state behaviours of the state it leaves.
class AnimatorBoolParameters {
public:
    virtual ~AnimatorBoolParameters() = default;
    virtual void SetBool(std::string_view name, bool value) = 0;
};

// An animation-state behaviour: leaving its state turns the animator's "play" parameter off, so the state
// plays once per request.
class ParaSetting {
public:
    static constexpr std::string_view kPlayParameter = "play";
    void OnStateExit(AnimatorBoolParameters& animator) { animator.SetBool(kPlayParameter, false); }
};

}  // namespace Tervalo
