/*
 * Plays a main clip and overlapping one-shots through the shared audio device, holding only voice
 * ids. clipVoice_ is the main clip's voice, or 0 for none, and oneShots_ lists the others. Stop
 * ends both kinds, while isPlaying looks at the main clip alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace platform {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Only the main clip changes at once; one-shots already sounding keep the volume they started
    // with.
    if (clipVoice_) AudioDevice::Instance().SetVolume(clipVoice_, volume_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        HostLog::Warning("Can not play a disabled audio source: " + gameObject().name());
        return;
    }
    auto& device = AudioDevice::Instance();
    // Playing again restarts the clip instead of layering a second copy over it.
    if (clipVoice_) device.Stop(clipVoice_);
    clipVoice_ = device.Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    // Nothing played: leave the device alone (a source destroyed at shutdown must not open one).
    if (!clipVoice_ && oneShots_.empty()) return;
    auto& device = AudioDevice::Instance();
    if (clipVoice_) device.Stop(clipVoice_);
    clipVoice_ = 0;
    for (VoiceId v : oneShots_) device.Stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return clipVoice_ && AudioDevice::Instance().IsPlaying(clipVoice_);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        HostLog::Warning("Can not play a disabled audio source: " + gameObject().name());
        return;
    }
    auto& device = AudioDevice::Instance();
    // Drops the ids of finished one-shots, so the list does not keep growing.
    std::erase_if(oneShots_, [&](VoiceId v) { return !device.IsPlaying(v); });
    // Volume 0.5 with scale 0.4 plays at 0.2; a product above 1 is clamped by the device.
    if (VoiceId v = device.Play(clip, volume_ * std::max(0.0f, volumeScale), false)) oneShots_.push_back(v);
}

size_t AudioSource::oneShotsPlaying() const {
    if (oneShots_.empty()) return 0;
    auto& device = AudioDevice::Instance();
    return static_cast<size_t>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return device.IsPlaying(v); }));
}

AudioSource* AudioSource::FindWithTag(std::string_view tag) {
    auto* object = World::Instance().FindWithTag(tag);
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

}  // namespace platform
