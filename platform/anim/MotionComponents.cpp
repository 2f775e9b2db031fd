/*
 * Registers, for each motion or sound component, a function that copies template JSON into a
 * component. Plain fields go through Read, which leaves a field alone when its key is absent or of
 * another kind, so component defaults survive a partial template. Resource paths and names are
 * read into an empty string first and applied only when something was given.
 */
#include "platform/anim/MotionComponents.h"

#include <string>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/HostLog.h"
#include "platform/templates/ComponentRegistry.h"

namespace platform {
namespace {
// A template value of the field's own kind, else the field keeps what it has.
template <class T>
void Read(const Json& j, const char* key, T& out) {
    // A wrong kind is ignored without a warning: "speed": "2" is a string, so a float field keeps
    // its value.
    auto it = j.find(key);
    if (it == j.end()) return;
    // Tested before the arithmetic case because bool counts as arithmetic in C++, and a JSON true
    // is not a number.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_number()) out = it->get<T>();
    } else {
        if (it->is_string()) out = it->get<T>();
    }
}

void ReadAudioSource(AudioSource& c, const Json& j, const TemplateContext&) {
    // Start from the component's current values, so that writing them back through the setters
    // changes nothing for absent keys.
    bool loop = c.loop();
    float volume = c.volume();
    std::string clip;
    Read(j, "loop", loop);
    Read(j, "volume", volume);
    Read(j, "clip", clip);
    Read(j, "playOnAwake", c.playOnAwake);
    c.SetLoop(loop);
    c.SetVolume(volume);
    if (!clip.empty()) c.SetClip(AudioClip::Load(clip));
}
}  // namespace

void RegisterMotionComponents() {
    ComponentRegistry::Register<Animation>(
        "Animation", [](Animation& c, const Json& j, const TemplateContext&) {
            Read(j, "playAutomatically", c.playAutomatically);
            Read(j, "speed", c.speed);
            Read(j, "realTime", c.realTime);
            if (auto it = j.find("clips"); it != j.end() && it->is_array()) {
                // Entries that are not strings are skipped, and the other paths are still added in
                // order.
                for (const auto& path : *it)
                    if (path.is_string()) c.AddClip(AnimationClip::Load(path.get<std::string>()));
            }
            std::string defaultClip;
            Read(j, "defaultClip", defaultClip);
            if (!defaultClip.empty()) c.SetDefaultClip(defaultClip);
        });
    ComponentRegistry::Register<Animator>("Animator", [](Animator& c, const Json& j, const TemplateContext&) {
        Read(j, "speed", c.speed);
        Read(j, "realTime", c.realTime);
        std::string controller;
        Read(j, "controller", controller);
        // Load returns null after its warning; the Animator then has no controller and its step
        // returns at once.
        if (!controller.empty()) c.SetController(AnimatorController::Load(controller));
    });
    ComponentRegistry::Register<SkeletonAnimation>(
        "SkeletonAnimation", [](SkeletonAnimation& c, const Json& j, const TemplateContext&) {
            Read(j, "timeScale", c.timeScale);
            std::string data, animation;
            // Passed on only together with an animation name; "loop" by itself has no effect.
            bool loop = false;
            Read(j, "skeletonData", data);
            Read(j, "animation", animation);
            Read(j, "loop", loop);
            if (!data.empty()) c.SetSkeletonData(SkeletonData::Load(data));
            if (!animation.empty()) c.SetAnimation(0, animation, loop);
        });
    ComponentRegistry::Register<ParticleSystem>(
        "ParticleSystem", [](ParticleSystem& c, const Json& j, const TemplateContext&) {
            // Caught here so that a malformed setting costs a warning and not the whole template;
            // the colors, sprite and realTime below are still read.
            try {
                FromJson(j, c.settings);
            } catch (const JsonError& e) {
                HostLog::Warning(std::string("ParticleSystem: ") + e.what());
            }
            // Converted by TemplateContext, since Read handles only bools, numbers and strings.
            // Coming after FromJson, these values have the last word on the two settings colors.
            if (j.contains("colorStart")) c.settings.colorStart = TemplateContext::ToColor(j["colorStart"]);
            if (j.contains("colorEnd")) c.settings.colorEnd = TemplateContext::ToColor(j["colorEnd"]);
            if (j.contains("color")) c.color = TemplateContext::ToColor(j["color"]);
            if (j.contains("sprite")) c.sprite = TemplateContext::ToSprite(j["sprite"]);
            Read(j, "realTime", c.realTime);
        });
    ComponentRegistry::Register<AudioSource>("AudioSource", ReadAudioSource);
}

}  // namespace platform
