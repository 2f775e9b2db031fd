/*
 * Opens one shared output, the mixer or the silent fallback, and does the bookkeeping both need:
 * clips cached by path, voice ids and the event record. Play, Stop and SetVolume do their checks
 * here, then pass the sound work to the derived device through StartVoice, StopVoice and
 * VoiceVolume. Reset drops the device but keeps its clips, and the next Instance call opens a new
 * one.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"

namespace platform {
namespace {
// Enough for any test script, small enough for a long headless run.
constexpr size_t kMaxEvents = 4096;

struct Slot {
    // Clips of reset devices; declared first so they go after the device at exit (the mixer closes first).
    std::vector<std::unique_ptr<AudioClip>> retired;
    std::unique_ptr<AudioDevice> device;
    bool forceSilent = false;
};
Slot& slot() {
    static Slot s;
    return s;
}

// SDL's dummy and disk drivers reach no speaker, so asking for either selects the silent device
// without trying the mixer.
bool DummyDriverAsked() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver) return false;
    const std::string d(driver);
    return d == "dummy" || d == "disk";
}
}  // namespace

AudioDevice& AudioDevice::Instance() {
    auto& s = slot();
    if (!s.device) {
        if (!s.forceSilent && !DummyDriverAsked()) {
            try {
                s.device = std::make_unique<MixerAudioDevice>();
            } catch (const std::exception& e) {
                HostLog::Warning(std::string("Audio: no sound device (") + e.what() + "), sounds are silent");
            }
        }
        // Forced silence, a dummy driver and a failed open all end here, so callers get a device
        // in each case.
        if (!s.device) s.device = std::make_unique<SilentAudioDevice>();
    }
    return *s.device;
}

void AudioDevice::Reset(bool forceSilent) {
    auto& s = slot();
    // Sources and caches elsewhere may still point at the old clips: they stay, the device goes.
    if (s.device) {
        for (auto& [path, clip] : s.device->clips_) s.retired.push_back(std::move(clip));
        s.device->clips_.clear();
    }
    s.device.reset();
    s.forceSilent = forceSilent;
}

AudioDevice::~AudioDevice() = default;

const AudioClip* AudioDevice::LoadClip(std::string_view resourcePath) {
    // Only successes are cached: a missing or unreadable sound is tried again, and warned about
    // again, on each call.
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second.get();
    auto file = Resources::Resolve(resourcePath);
    if (!file) {
        HostLog::Warning("Audio clip not found: " + std::string(resourcePath));
        return nullptr;
    }
    const std::string path(resourcePath);
    const auto slash = path.rfind('/');
    auto clip = Decode(slash == std::string::npos ? path : path.substr(slash + 1), *file);
    if (!clip) {
        HostLog::Warning("Audio clip unreadable: " + path);
        return nullptr;
    }
    return clips_.emplace(path, std::move(clip)).first->second.get();
}

VoiceId AudioDevice::Play(const AudioClip* clip, float volume, bool loop) {
    if (!clip) return 0;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Voices that ended by themselves are forgotten here; otherwise the map would grow with every
    // sound played.
    std::erase_if(voiceClips_, [this](auto& v) { return !IsPlaying(v.first); });
    // Ids run on across device resets, so a source holding an old id never stops someone else's voice.
    static VoiceId nextVoice = 1;
    // Counting starts at 1, which leaves 0 free to mean no voice. A failed start still uses up its
    // id.
    const VoiceId voice = nextVoice++;
    if (!StartVoice(voice, *clip, volume, loop)) {
        HostLog::Warning("Audio: no free channel for " + clip->name());
        return 0;
    }
    voiceClips_[voice] = clip->name();
    Record({AudioEvent::Kind::Play, clip->name(), volume, loop, voice});
    return voice;
}

void AudioDevice::Stop(VoiceId voice) {
    auto it = voiceClips_.find(voice);
    if (it == voiceClips_.end()) return;
    // Asked before the voice is stopped, so one that already ended is dropped without a Stop
    // event.
    const bool sounding = IsPlaying(voice);
    std::string name = std::move(it->second);
    voiceClips_.erase(it);
    if (!sounding) return;
    StopVoice(voice);
    Record({AudioEvent::Kind::Stop, std::move(name), 0, false, voice});
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = voiceClips_.find(voice);
    // Unknown and finished voices are ignored, so a stale id is harmless and leaves no event.
    if (it == voiceClips_.end() || !IsPlaying(voice)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    VoiceVolume(voice, volume);
    Record({AudioEvent::Kind::Volume, it->second, volume, false, voice});
}

void AudioDevice::StopAll() {
    StopAllVoices();
    voiceClips_.clear();
    Record({AudioEvent::Kind::StopAll, {}, 0, false, 0});
}

void AudioDevice::Record(AudioEvent event) {
    if (!silent()) return;
    events_.push_back(std::move(event));
    // Past the limit the oldest event goes, so the record holds the latest 4096.
    if (events_.size() > kMaxEvents) events_.pop_front();
}

}  // namespace platform
