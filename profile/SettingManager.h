#pragma once
#include <string>
#include <vector>

#include "foundation/MyOrientation.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The single settings model. Every getter reads the preference store on each call and every setter writes
// it, so a value changed by any screen is seen at once; nothing is cached here. Setters flush the store at
// once except SetMuiscOn and SetSkipWinAnim. Beside the settings it holds the lists the pickers offer.
class SettingManager : public SingletonComponent<SettingManager>, public PlayerSettings {
public:
    static constexpr const char* kObjectName = "SettingManager";
    static constexpr const char* kBackdropFolder = "Texture/Bg";

    // "Setting_Sound_1", on unless stored off.
    bool IsPlaySound() override;
    void SetSound(bool on);
    // "Setting_Music_1", on unless stored off.
    bool IsMuiscOn() override;
    void SetMuiscOn(bool on);
    // "Setting_Language"; empty when never stored.
    std::string GetLanguage() override;
    void SetLanguage(const std::string& language) override;

    // 1 or 3; any other stored value reads as the default 1.
    int GetDifficulty() const;
    void SetDifficulty(int difficulty);
    bool IsAutoHint() const;
    void SetAutoHint(bool on);
    bool IsAutoCollection() const;
    void SetIsAutoCollection(bool on);
    // Never stored: taken once from the remote value "Setting_IsFlopLift_ANDROID" (exactly "true" is on)
    // and stored, so a first read before the remote values arrive fixes it off.
    bool IsFlopLift();
    void SetIsFlopLift(bool on);
    bool IsLeftHand() const;
    void SetLeftHand(bool on);
    bool IsSkipWinAnim() const;
    void SetSkipWinAnim(bool on);
    MyOrientation GetScreenOrientation() const;
    void SetScreenOrientation(MyOrientation orientation);
    // The stored backdrop when it is one of the list, else the first of the list (the stored text stays);
    // empty when the list is empty.
    std::string GetBackdropId() const;
    void SetBackdropId(const std::string& id);
    void SetCardBackStyleId(const std::string& id);
    // 0 to 8; any other stored value reads as the default 0.
    int GetCardFrontStyleId() const;
    void SetCardFrontStyleId(int id);
    // The stored win animation, not checked against the list; by default the first of the list.
    std::string GetCardWinAni() const;
    void SetCardWinAni(const std::string& id);
    int GetDeveloperWin() const;
    void SetDeveloperWin(int value);
    int GetDeveloperMoveCard() const;
    void SetDeveloperMoveCard(int value);
    int GetDeveloperPlayCard() const;
    void SetDeveloperPlayCard(int value);
    // Music and sound effects both off.
    bool IsAdMuted();

    // The card-back picture name of a style index, the first one for an index outside the list.
    static std::string GetCardBackStyleId(int index);
    // The style's name, the first one for an id outside the list.
    static std::string GetCardFrontStyleName(int id);

    // The lists themselves; callers only read them.
    const std::vector<std::string>& GetWinAniList() const { return cardWinAniList; }
    const std::vector<std::string>& GetBackdropList() const { return backdropList; }
    static const std::vector<std::string>& GetCardBackStyleList() { return cardBackStyleList; }
    static const std::vector<int>& GetCardFrontStyleList() { return cardFrontStyleList; }
    static const std::vector<std::string>& GetCardFrontStyleNameList() { return cardFrontStyleNameList; }

    std::vector<std::string> backdropList;    // every sprite under "Texture/Bg", in the loader's order
    std::vector<std::string> cardWinAniList;  // "card_win_ani1" to "card_win_ani4"
    static inline const std::vector<std::string> cardBackStyleList{
        "Card-Back-BG-01", "Card-Back-BG-02", "Card-Back-BG-03", "Card-Back-BG-04", "Card-Back-BG-05",
        "Card-Back-BG-06", "Card-Back-BG-07", "Card-Back-BG-08", "Card-Back-BG-09"};
    static inline const std::vector<int> cardFrontStyleList{0, 1, 2, 3, 4};
    static inline const std::vector<std::string> cardFrontStyleNameList{
        "Card-Style-01", "Card-Style-02", "Card-Style-03", "Card-Style-04", "Card-Style-05",
        "Card-Style-06", "Card-Style-07", "Card-Style-08", "Card-Style-09"};

    // The back the cards of a front style show: the stored back when it is an owned back of the list,
    // else the back of the style.
    static std::string GetCardBackInUse(int style);

protected:
    void Init() override;
};

}  // namespace Tervalo
