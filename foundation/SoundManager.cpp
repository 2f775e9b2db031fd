/*
 * Plays effects by name through one audio source on its own object, and the music through a source
 * found by tag. Init fills the volume table and both handles when Instance() creates the
 * component; the play and stop methods then do nothing if their handle is empty. Delayed effects
 * end in PlaySound as well.
 */
#include "foundation/SoundManager.h"

#include "foundation/PlayerSettings.h"
#include "foundation/QVTools.h"
#include "foundation/ResourcesTools.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void SoundManager::Init() {
    // The card sounds come often and close together, so they play quieter than the rest.
    soundVolumeDict["click_card"] = 0.4f;
    soundVolumeDict["chargeCard"] = 0.4f;
    for (int i = 1; i <= 8; ++i) {
        // Gives the names "chargeCard1" to "chargeCard8", and in the next line the same with "_1"
        // added.
        soundVolumeDict["chargeCard" + std::to_string(i)] = 0.4f;
        soundVolumeDict["chargeCard" + std::to_string(i) + "_1"] = 0.4f;
    }
    // Keys are clip names as passed to PlaySound, so the "-wav" ending belongs here.
    soundVolumeDict["place_card-wav"] = 0.4f;

    auto* output = gameObject().GetComponent<platform::AudioSource>();
    if (!output) output = gameObject().AddComponent<platform::AudioSource>();
    audioSource_ = output->handleAs<platform::AudioSource>();
    // Looked up only here: the tagged object must exist before the first Instance() call, or the
    // music methods find no source.
    if (auto* music = QVSdk::QVTools::GetComponentWithTag<platform::AudioSource>("GameBgMusic"))
        backgroundMusic_ = music->handleAs<platform::AudioSource>();
}

platform::AudioSource* SoundManager::audioSource() const {
    return audioSource_.get();
}
platform::AudioSource* SoundManager::backgroundMusic() const {
    return backgroundMusic_.get();
}

float SoundManager::VolumeOf(std::string_view name) const {
    auto it = soundVolumeDict.find(name);
    return it == soundVolumeDict.end() ? 1.0f : it->second;
}

void SoundManager::PlaySound(std::string_view name) {
    if (!PlayerSettings::Current().IsPlaySound() || !isCanSound) return;
    platform::AudioSource* output = audioSource();
    if (!output) return;
    output->SetVolume(VolumeOf(name));
    platform::HostLog::Log("SoundManager PlaySound:" + std::string(name));
    output->PlayOneShot(ResourcesTools::LoadAudioClip("Music/" + std::string(name)));
}

// A request made while sound is off is dropped, not kept for later.
void SoundManager::PlaySoundDalay(double time, std::string_view name) {
    if (!PlayerSettings::Current().IsPlaySound() || !isCanSound) return;
    // The name is copied into a string because the caller's view may be gone when the routine
    // resumes.
    StartRoutine(DalayPlaySound(time, std::string(name)));
}

platform::Routine SoundManager::DalayPlaySound(double time, std::string name) {
    co_await platform::WaitSeconds{time};
    PlaySound(name);
}

void SoundManager::StopSound() {
    if (platform::AudioSource* output = audioSource()) output->Stop();
}

void SoundManager::PlayBGMusic() {
    platform::AudioSource* music = backgroundMusic();
    if (music && PlayerSettings::Current().IsMuiscOn()) music->Play();
}

void SoundManager::StopBGMusic() {
    if (platform::AudioSource* music = backgroundMusic()) music->Stop();
}

}  // namespace Tervalo
