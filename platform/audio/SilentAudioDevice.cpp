/*
 * Works out by arithmetic what a device would be playing: Decode measures the clip, StartVoice
 * turns its length into an end time, and IsPlaying compares that with the clock.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <SDL.h>

#include "platform/time/Time.h"

namespace platform {

std::unique_ptr<AudioClip> SilentAudioDevice::Decode(const std::string& name,
                                                     const std::filesystem::path& file) {
    // SDL reads the WAV without an audio device; only the length is kept.
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes)) return nullptr;
    SDL_FreeWAV(buffer);
    const double frameBytes =
        static_cast<double>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    // Mono 16-bit sound at 22050 Hz has 2-byte frames, so 44100 bytes give 1 second; a zero rate
    // or frame size gives length 0 instead of a division by zero.
    const double length = wavFormat.freq > 0 && frameBytes > 0 ? bytes / frameBytes / wavFormat.freq : 0;
    return std::make_unique<AudioClip>(name, length, nullptr);
}

bool SilentAudioDevice::StartVoice(VoiceId voice, const AudioClip& clip, float, bool loop) {
    std::erase_if(voices_, [this](auto& v) { return !IsPlaying(v.first); });
    voices_[voice] = {Time::unscaledTime() + clip.length(), loop};
    return true;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // The end time itself no longer counts as playing, so a clip of length 0 is over at once
    // unless it loops.
    return it->second.loop || Time::unscaledTime() < it->second.endsAt;
}

}  // namespace platform
