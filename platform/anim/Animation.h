#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/Component.h"

namespace platform {

// A keyframe player holding clips by name, one playing at a time. With playAutomatically its default
// clip plays from the start each time the object becomes active; deactivation stops it.
class Animation : public Component, public Animated {
public:
    std::string TypeName() const override { return "Animation"; }

    // The first clip added becomes the default one.
    void AddClip(const AnimationClip* clip, std::string name = {});
    const AnimationClip* GetClip(std::string_view name) const;
    // The clip's length in seconds; 0 when there is no such clip.
    double ClipLength(std::string_view name) const;
    void SetDefaultClip(std::string_view name);
    bool playAutomatically = true;
    // Scaled frame time unless set.
    bool realTime = false;
    float speed = 1;

    // Plays a clip; the one already playing goes on where it is. False when there is no such clip or the
    // object is inactive.
    bool Play(std::string_view name);
    bool Play();
    // Time back to 0; a playing clip replays from there.
    void Rewind();
    // Stops playing, back at time 0; the pose stays.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or the last one played; empty when none.
    const std::string& currentClip() const { return current_; }
    double time() const { return player_.time(); }

    void OnEnable() override;
    void OnDisable() override;
    void AnimationStep() override;
    bool AnimationRunning() const override { return player_.playing(); }
    void TellNextChange() const override { player_.TellNextChange(realTime, speed); }

private:
    std::vector<std::pair<std::string, const AnimationClip*>> clips_;
    std::string default_;
    std::string current_;
    ClipPlayer player_;
};

}  // namespace platform
