#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/Component.h"

namespace platform {

// A state-machine player: named states with their clips, bool parameters and the transitions between
// states. Each time its object becomes active it starts over: default parameters, default state, time 0.
class Animator : public Component, public Animated {
public:
    std::string TypeName() const override { return "Animator"; }

    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }
    float speed = 1;
    bool realTime = false;

    // Enters a state at a share of its clip (0 = the start). An unknown state warns and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    // The current state from its start.
    void Rewind();
    // Nothing moves until the next Play; the pose stays.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    const std::string& currentState() const { return state_; }
    // Seconds played of the current state's clip.
    double stateTime() const { return player_.time(); }
    // How far the current state is through its clip: 0 at the start, 1 at the end; a looping clip adds one
    // for every loop finished. 0 without a state.
    float normalizedTime() const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // The length of the clip of that name (or of the state of that name); 0 when none.
    double ClipLength(std::string_view name) const;
    // Names of the clips playing now (the current state's): what a debug readout lists.
    std::vector<std::string> PlayingClipNames() const;

    void OnEnable() override;
    void OnDisable() override;
    void AnimationStep() override;
    bool AnimationRunning() const override { return controller_ && player_.playing(); }
    // Its transitions wait on the clip's end or on a parameter, whose change asks for a frame itself.
    void TellNextChange() const override {
        if (controller_) player_.TellNextChange(realTime, static_cast<double>(speed) * stateSpeed_);
    }

private:
    void Enter(const AnimatorController::State& state, float normalizedTime);
    void Restart();
    const AnimatorController* controller_ = nullptr;
    std::string state_;
    float stateSpeed_ = 1;
    std::map<std::string, bool, std::less<>> bools_;
    ClipPlayer player_;
};

}  // namespace platform
