#pragma once
#include <string>

#include "foundation/EventManager.h"
#include "foundation/UIDialog.h"
#include "gamescene/dialogs/UIGameRuleData.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// The settings screen: seven switches, the orientation choice, the backdrop preview, buttons to the
// language picker, statistics, best scores, rules pages and privacy page, and the version text. It slides
// in like a dialog but hides no other screen, so a pause or quit dialog stays open under it.
class UIOption : public UIDialog {
public:
    static constexpr const char* kViewName = "UIOption";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kSiteAddress = "https://www.tervalo.com";
    static constexpr const char* kPrivacyPath = "/static/privacy_policy_solitaire.html";

    using Obj = platform::Handle<platform::SceneObject>;
    Obj maskclosebtn;
    Obj backDropButton;
    platform::Handle<platform::Image> backDropImg;
    Obj languageButton, statisticsButton, privacyPolicyBtn, ScoringButton, guideButton;
    platform::Handle<platform::Text> VersionText;
    Obj closeBtn;
    Obj leftHandOffImg, leftHandOnImg, difficultyCountOffImg, difficultyCountOnImg, HintOffImg, HintOnImg;
    Obj leftHandBtn, diffcultyCountBtn, HintBtn;
    Obj autoCollectionOnImg, autoCollectionOffImg, autoCollectionBtn;
    Obj musicOnImg, musicOffImg, musicBtn;
    Obj soundOnImg, soundOffImg, soundBtn;
    Obj flopLiftCellOnImg, flopLiftCellOffImg, flopLiftCellBtn;
    // The orientation row: portrait, landscape, follow the device, each with its mark.
    Obj orientationBtns[3], orientationMarks[3];
    // Shown and bound only with --developer.
    Obj developerBtn;
    bool isStartGame = true;
    UIGameRuleData uiGameRuleData;

    // The screen types of the options screens, for their templates.
    static void RegisterTemplateTypes();
    // " v: " + the version + "  ".
    static std::string VersionLine();

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Normal; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Refresh() override;
    void Layout() override;
    void OnDestroy() override;

    void OnMusicImgs(bool on, bool isSound);
    void OnSoundImgs(bool on, bool isSound);
    void FlopLiftCellImgs(bool on, bool isSound);
    void OnHintChangedImgs(bool on, bool isSound);
    void OnAutoCollectionImgs(bool on, bool isSound);
    void OnDifficultyChangedImgs(bool three, bool isSound);
    void OnLeftHandChangedImgs(bool on, bool isSound);

    void OnMisucBtnClick();
    void SoundBtnClick();
    void OnHintBtnClick();
    void AutoCollectionBtnClick();
    void OnDiffcultyCountBtnClick();
    void OnLeftHandBtnClick();
    void FlopLiftCellBtnClick();
    void OnBackdropClick();
    void OnLanguageClick();
    void OnStatisticsClick();
    void OnScoringClick();
    void OnGuideBtnClick();
    void PrivacyPolicyBtnClick();
    void OnCloseBtnClick();

    // Handlers of settings this screen shows no button for; only the orientation row and the developer button
    // are wired to any of them, the rest wait for a control that sets them.
    void OnHintChanged(bool on);
    void OnLeftHandChanged(bool on);
    void OnDifficultyChanged(bool three);
    void OnOrientationChanged(int value);
    void OnSkipWinAnimChanged(bool on);
    void OnDeveloperClick();
    void OnQuitGameClick();

    void UpdateBackdropIcon();
    void UpdateLanguages();
    void UpdateOrientationMarks();

    // What the draw-count switch and the orientation choice do besides their pictures; the desktop keys
    // run the same steps.
    static void SwitchDifficulty(bool three, bool isSound);
    // The draw-count button's step without the pictures: the other count, "Setting_card_3" on 3 to 1.
    static void DiffcultyCountSwitch();
    static void ChangeOrientation(int value, bool isSound);

private:
    EventManager::ListenerId backdropListener_{};
    uint64_t languagesSubscription_ = 0;
};

}  // namespace Tervalo
