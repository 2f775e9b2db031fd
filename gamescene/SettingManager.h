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
    // The card-back picture name of a style index: "Card-Back-BG-01" to "Card-Back-BG-09", the first
    // one for an index outside the list.
    static std::string GetCardBackStyleId(int index);

    // Card appearance choices, each stored and flushed.
    void SetCardBackStyleId(const std::string& id);
    void SetCardFrontStyleId(int style);
    // "Setting_CardWinAni", "card_win_ani1" when never stored.
    std::string GetCardWinAni() const;
    void SetCardWinAni(const std::string& id);
    // The back the cards of a front style show: the stored back when it is an owned back of the list,
    // else the back of the style.
    static std::string GetCardBackInUse(int style);
};

}  // namespace Tervalo
