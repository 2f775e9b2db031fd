#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

// The states of an Animator, read from JSON:
//   {"default": "Idle", "parameters": {"isOpen": false},
//    "states": [{"name": "Idle", "clip": "Anim/Box/Idle"}, {"name": "Open", "clip": {...inline clip...},
//    "speed": 1}], "transitions": [{"from": "Idle", "to": "Open", "when": {"isOpen": true}},
//                    {"from": "Open", "to": "Idle", "atEnd": true},
//                    {"from": "*", "to": "Idle", "when": {"isOpen": false}}]}
// A state's clip is a resource path or an inline clip. "*" leaves any other state.
class AnimatorController {
public:
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::map<std::string, bool, std::less<>> when;
        bool atEnd = false;  // when the from state's clip has played once through
    };

    // Throws JsonError for malformed data or a missing clip resource.
    static std::unique_ptr<AnimatorController> FromJson(const Json& json);
    // Cached by path; nullptr with a warning when missing or malformed.
    static const AnimatorController* Load(std::string_view resourcePath);
    static void ClearCache();

    const State* FindState(std::string_view name) const;
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return default_; }
    const std::map<std::string, bool, std::less<>>& parameters() const { return parameters_; }
    // The clip of that name among the states' clips.
    const AnimationClip* FindClip(std::string_view clipName) const;

private:
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::map<std::string, bool, std::less<>> parameters_;
    std::vector<std::unique_ptr<AnimationClip>> inlineClips_;
};

}  // namespace platform
