#pragma once
#include <functional>
#include <string>

namespace Tervalo {

// The player's settings that the sound player and the language selector obey. The game's settings model
// (SettingManager, in the game scene) provides them; the foundation sits below it and cannot call it
// directly, so it asks through this door.
class PlayerSettings {
public:
    virtual ~PlayerSettings() = default;
    virtual bool IsPlaySound() = 0;
    virtual bool IsMuiscOn() = 0;
    // The stored language name; empty when never stored.
    virtual std::string GetLanguage() = 0;
    // Stores the name and flushes the preference store at once.
    virtual void SetLanguage(const std::string& language) = 0;

    // The provider is asked on every use, so a settings model created on first use is created here.
    using Provider = std::function<PlayerSettings&()>;
    // Gives the provider that was in place, so that a stand-in can put it back.
    static Provider Provide(Provider provider);
    // The provided settings; without a provider, in-memory defaults (sound and music on, no stored
    // language) and one warning, so a missing settings model never silences or breaks the game.
    static PlayerSettings& Current();
};

}  // namespace Tervalo
