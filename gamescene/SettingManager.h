#pragma once
#include <string>

#include "foundation/PlayerSettings.h"
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The single settings model. Every getter reads the preference store on each call, so a value changed
// by any screen is seen at once; nothing is cached here.
class SettingManager : public SingletonComponent<SettingManager>, public PlayerSettings {
public:
    static constexpr const char* kObjectName = "SettingManager";

    // "Setting_Sound_1", on unless stored off.
    bool IsPlaySound() override;
    // "Setting_Music_1", on unless stored off.
    bool IsMuiscOn() override;
    // "Setting_Language"; empty when never stored.
    std::string GetLanguage() override;
    // Stores the name as given and flushes the store at once.
    void SetLanguage(const std::string& language) override;

    // 1 or 3; any other stored value reads as the default 1.
    int GetDifficulty() const;
    // 0 to 8; any other stored value reads as the default 0.
    int GetCardFrontStyleId() const;
    bool IsAutoHint() const;
    bool IsAutoCollection() const;
    bool IsLeftHand() const;
    bool IsFlopLift() const;
};

}  // namespace Tervalo
