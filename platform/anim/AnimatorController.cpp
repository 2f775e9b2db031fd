/*
 * Builds a controller from JSON and answers lookups by name. Parsing goes states, default,
 * parameters, transitions, since each part is checked against those before it, and any mismatch
 * throws. A finished controller therefore has at least one state, an existing default and
 * transitions that lead to known states, which Animator relies on when it dereferences FindState.
 * Load keeps controllers in a cache that owns them and hands out plain pointers.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/JsonAssetCache.h"

namespace platform {
namespace {
JsonAssetCache<AnimatorController>& cache() {
    // Built on first use, so it does not depend on the initialization order of other statics.
    static JsonAssetCache<AnimatorController> controllers("Animator controller");
    return controllers;
}
}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const Json& j) {
    if (!j.is_object()) throw JsonError("animator: not an object");
    auto c = std::make_unique<AnimatorController>();
    for (const auto& s : j.value("states", Json::array())) {
        State state;
        state.name = s.at("name").get<std::string>();
        state.speed = s.value("speed", 1.0f);
        const Json& clip = s.at("clip");
        if (clip.is_string()) {
            state.clip = AnimationClip::Load(clip.get<std::string>());
            if (!state.clip) throw JsonError("animator: no clip " + clip.get<std::string>());
        } else {
            // The controller owns inline clips through unique_ptr, so the raw pointer in the state
            // stays valid when the vector grows. The clip is offered the state's name as its
            // default.
            c->inlineClips_.push_back(AnimationClip::FromJson(clip, state.name));
            state.clip = c->inlineClips_.back().get();
        }
        c->states_.push_back(std::move(state));
    }
    if (c->states_.empty()) throw JsonError("animator: no states");
    // Without a "default" entry the first listed state is the default.
    c->default_ = j.value("default", c->states_.front().name);
    if (!c->FindState(c->default_)) throw JsonError("animator: no default state " + c->default_);
    // Held in a local because items() only refers to the object; called on the temporary from
    // value(), it would outlive what it iterates.
    const Json parameters = j.value("parameters", Json::object());
    for (const auto& [name, value] : parameters.items()) c->parameters_[name] = value.get<bool>();
    for (const auto& t : j.value("transitions", Json::array())) {
        Transition tr;
        tr.from = t.at("from").get<std::string>();
        tr.to = t.at("to").get<std::string>();
        tr.atEnd = t.value("atEnd", false);
        const Json when = t.value("when", Json::object());
        for (const auto& [name, value] : when.items()) {
            // A misspelled parameter is refused here; GetBool would silently read it as false.
            if (!c->parameters_.contains(name)) throw JsonError("animator: unknown parameter " + name);
            tr.when[name] = value.get<bool>();
        }
        if (!c->FindState(tr.to) || (tr.from != "*" && !c->FindState(tr.from)))
            throw JsonError("animator: transition between unknown states " + tr.from + " -> " + tr.to);
        c->transitions_.push_back(std::move(tr));
    }
    return c;
}

const AnimatorController* AnimatorController::Load(std::string_view path) {
    return cache().Load(path, [](const Json& j, std::string) { return FromJson(j); });
}

void AnimatorController::ClearCache() {
    // Destroys the cached controllers along with their inline clips, so no Animator may still hold
    // a pointer from Load.
    cache().Clear();
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    // With duplicate names the first listed state is found.
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (auto& s : states_)
        if (s.clip && s.clip->name() == clipName) return s.clip;
    return nullptr;
}

}  // namespace platform
