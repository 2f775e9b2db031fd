#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = uint64_t;

// What the silent device heard, for tests: every start, stop and volume change of a voice.
struct AudioEvent {
    enum class Kind { Play, Stop, Volume, StopAll };
    Kind kind;
    std::string clip;  // the clip's name; empty for StopAll
    float volume = 0;
    bool loop = false;
    VoiceId voice = 0;
    bool operator==(const AudioEvent&) const = default;
};

// The sound output. Each play is a voice with its own volume, so a new one-shot never changes the volume
// of one still sounding. Opens SDL_mixer on first use; with no audio device (SDL_AUDIODRIVER=dummy, a
// failed open, or Reset(true)) it is the silent device, which plays nothing and records what it was asked.
class AudioDevice {
public:
    static AudioDevice& Instance();
    // Closes the device and its clips; the next Instance() opens again (silent when forceSilent).
    static void Reset(bool forceSilent = false);

    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual bool silent() const = 0;

    // Cached by resource path; nullptr with a warning when missing or unreadable.
    const AudioClip* LoadClip(std::string_view resourcePath);

    // Starts a voice at a volume from 0 to 1; 0 when nothing could play (no clip, no free channel).
    VoiceId Play(const AudioClip* clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    virtual bool IsPlaying(VoiceId voice) const = 0;
    void StopAll();

    // The silent device's record, oldest first (the mixer records nothing).
    const std::deque<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }

protected:
    AudioDevice() = default;
    virtual std::unique_ptr<AudioClip> Decode(const std::string& name, const std::filesystem::path& file) = 0;
    virtual bool StartVoice(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void VoiceVolume(VoiceId voice, float volume) = 0;
    virtual void StopAllVoices() = 0;
    void Record(AudioEvent event);

private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::map<VoiceId, std::string> voiceClips_;  // voices that may still sound, for the record
    std::deque<AudioEvent> events_;
};

}  // namespace platform
