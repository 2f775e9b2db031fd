/*
 * Frees the mixer's samples together with the clip that holds them, and leaves loading and caching
 * to the audio device.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"

namespace platform {

AudioClip::AudioClip(std::string name, double length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

const AudioClip* AudioClip::Load(std::string_view resourcePath) {
    return AudioDevice::Instance().LoadClip(resourcePath);
}

}  // namespace platform
