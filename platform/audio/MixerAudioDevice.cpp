/*
 * Plays a voice on an SDL_mixer channel and links the two from both sides: voices_ holds the
 * channel a voice started on, channelVoice_ the voice a channel was last given. ChannelOf accepts
 * a voice only while both agree, so an old id whose channel has gone to another sound cannot stop
 * that sound or change its volume. The constructor must open the device before Decode runs,
 * because clip lengths are worked out from the opened format.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

#include "platform/log/StderrToLog.h"

namespace platform {
namespace {
// Room for a burst of card sounds over the music.
constexpr int kChannels = 32;

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, a volume of 0.3 gives 38.4 + 0.5,
// cut to 38.
int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
    // ALSA says on the terminal that a machine has no sound card; the log keeps that, the player need not.
    const StderrToLog alsaLines("[audio] ");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem quits, because the pointer leads into SDL's own error
        // buffer, which later SDL calls may overwrite.
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(error);
    }
    // The device may open with other values than those asked for, so the real ones are read back.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClip> MixerAudioDevice::Decode(const std::string& name,
                                                    const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return nullptr;
    // At 16 bits and two channels a frame is 4 bytes, so 176400 bytes at 44100 Hz last one second.
    const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
    const double length = frequency_ > 0 && frameBytes > 0 ? chunk->alen / frameBytes / frequency_ : 0;
    return std::make_unique<AudioClip>(name, length, chunk);
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int ch = it->second;
    return ch >= 0 && static_cast<size_t>(ch) < channelVoice_.size() && channelVoice_[ch] == voice ? ch : -1;
}

bool MixerAudioDevice::StartVoice(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    if (!clip.chunk()) return false;
    // A voice that simply ran out is removed only here or by a stop, so this sweep keeps the map
    // from growing.
    std::erase_if(voices_, [this](auto& v) { return !IsPlaying(v.first); });
    // A free channel gets its volume before it starts, so no sample sounds at the last voice's volume.
    int ch = -1;
    for (int i = 0; i < static_cast<int>(channelVoice_.size()); ++i) {
        if (!Mix_Playing(i)) {
            ch = i;
            break;
        }
    }
    // With every channel busy the new sound is refused; none that is playing gets cut off.
    if (ch < 0) return false;
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, clip.chunk(), loop ? -1 : 0) < 0) return false;
    channelVoice_[ch] = voice;
    voices_[voice] = ch;
    return true;
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioDevice::StopVoice(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(voice);
}

void MixerAudioDevice::VoiceVolume(VoiceId voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

void MixerAudioDevice::StopAllVoices() {
    Mix_HaltChannel(-1);
    voices_.clear();
}

}  // namespace platform
