#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace platform {

// A sound output on a scene object: its own clip (background music: looped, played from the start,
// stopped), plus one-shot effects that overlap. A one-shot keeps the volume it started with.
// Disabling the component or deactivating its object silences it; with playOnAwake, enabling it (or
// activating its object) plays the clip from the start.
class AudioSource : public Component {
public:
    std::string TypeName() const override { return "AudioSource"; }

    void SetClip(const AudioClip* clip) { clip_ = clip; }
    const AudioClip* clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // 0 to 1; reaches the clip now playing and one-shots started later.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    bool playOnAwake = false;

    // The clip from its start, replacing what the clip voice played.
    void Play();
    // The clip and every one-shot of this source.
    void Stop();
    bool isPlaying() const;
    // An effect on top of whatever sounds, at volume() x volumeScale; a null clip plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    // One-shots of this source still sounding.
    size_t oneShotsPlaying() const;

    // The source on the first active object with the tag; nullptr when none.
    static AudioSource* FindWithTag(std::string_view tag);

    void OnEnable() override {
        if (playOnAwake && clip_) Play();
    }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1;
    VoiceId clipVoice_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace platform
