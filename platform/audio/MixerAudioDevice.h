#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

// Sound through SDL_mixer: every voice is a mixer channel with its own volume. Throws when no device opens.
class MixerAudioDevice : public AudioDevice {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    bool silent() const override { return false; }
    bool IsPlaying(VoiceId voice) const override;

protected:
    std::unique_ptr<AudioClip> Decode(const std::string& name, const std::filesystem::path& file) override;
    bool StartVoice(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    void VoiceVolume(VoiceId voice, float volume) override;
    void StopAllVoices() override;

private:
    int ChannelOf(VoiceId voice) const;
    std::vector<VoiceId> channelVoice_;  // the voice each channel plays last
    std::map<VoiceId, int> voices_;
    int frequency_ = 44100;
    int channels_ = 2;
    uint16_t format_ = 0;
};

}  // namespace platform
