#pragma once
#include <map>

#include "platform/audio/AudioDevice.h"

namespace platform {

// No sound card (headless runs, CI): voices last their clip's length on the frame clock's real time, or
// until stopped when they loop, and everything asked is recorded.
class SilentAudioDevice : public AudioDevice {
public:
    bool silent() const override { return true; }
    bool IsPlaying(VoiceId voice) const override;

protected:
    std::unique_ptr<AudioClip> Decode(const std::string& name, const std::filesystem::path& file) override;
    bool StartVoice(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void StopVoice(VoiceId voice) override { voices_.erase(voice); }
    void VoiceVolume(VoiceId, float) override {}
    void StopAllVoices() override { voices_.clear(); }

private:
    struct Voice {
        double endsAt;
        bool loop;
    };
    std::map<VoiceId, Voice> voices_;
};

}  // namespace platform
