#pragma once
#include <map>
#include <string>
#include <string_view>

#include "foundation/SingletonComponent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class AudioSource;
}

namespace Tervalo {

// The single sound player. Effects sound only while the sound setting is on; the background music plays
// on the audio source of the scene object tagged "GameBgMusic", only while the music setting is on.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr const char* kObjectName = "SoundManager";

    // One effect now, at its volume from the table (1 when not listed). Effects overlap.
    void PlaySound(std::string_view name);
    // The effect after time seconds; the setting is asked again when it is due.
    void PlaySoundDalay(double time, std::string_view name);
    // Silences the effects still sounding.
    void StopSound();
    void PlayBGMusic();
    void StopBGMusic();

    // The effect output and the music source found when the player was created (nullptr when none).
    platform::AudioSource* audioSource() const;
    platform::AudioSource* backgroundMusic() const;
    // The volume an effect of that name plays at.
    float VolumeOf(std::string_view name) const;

    // Effects play only while true; the ad layer sets it again when an interstitial closes.
    bool isCanSound = true;

protected:
    void Init() override;

private:
    platform::Routine DalayPlaySound(double time, std::string name);

    std::map<std::string, float, std::less<>> soundVolumeDict;
    platform::Handle<platform::AudioSource> audioSource_;
    platform::Handle<platform::AudioSource> backgroundMusic_;
};

}  // namespace Tervalo
