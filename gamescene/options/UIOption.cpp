/*
 * Drives the options screen, where each switch reads its value from the settings model, writes the
 * new one back and shows it as an on or off picture. Init wires the buttons and two subscriptions,
 * and Refresh brings the rest of the screen in line with the stored values. The same methods serve
 * taps and plain display: a display call passes the stored value with the sound off, and
 * comparison with the old value keeps it from announcing a change. Other buttons open further
 * screens, whose backdrop and language changes come back through the subscriptions.
 */
#include "gamescene/options/UIOption.h"

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/ArabicTextTools.h"
#include "foundation/DeveloperMode.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/ResourcesTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/options/UIBackdrop.h"
#include "gamescene/options/UIBackdropItem.h"
#include "gamescene/options/UIDeveloper.h"
#include "gamescene/options/UILanguages.h"
#include "gamescene/options/UILanguagesItem.h"
#include "gamescene/options/UIScore.h"
#include "gamescene/options/UIStatistics.h"
#include "gamescene/options/UITheme.h"
#include "platform/device/StorePage.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "profile/SettingManager.h"
#include "services/MyGameAnalytics.h"

#ifndef KLONDIKE_VERSION
// Fallback for a build that defines no version of its own.
#define KLONDIKE_VERSION "0.0.0"
#endif

namespace Tervalo {

namespace {

// These words become part of event names or their values, as in "Setting_MusicTrue", so changing
// them would split the recorded events.
const char* TrueFalse(bool on) {
    return on ? "True" : "False";
}

void Click() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// The on picture while on, the off picture while off.
void ShowSwitch(const UIOption::Obj& onImg, const UIOption::Obj& offImg, bool on) {
    if (auto* o = onImg.get()) o->SetActive(on);
    if (auto* o = offImg.get()) o->SetActive(!on);
}

// Callers test the result for null, so without a manager a tap still clicks but opens nothing.
QVSdk::UIManager* Screens() {
    return QVSdk::UIManager::Instance();
}

}  // namespace

void UIOption::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // UIOption is itself registered below, so a second call stops here and registers nothing
    // twice.
    if (ComponentRegistry::Find(kViewName)) return;
    // The theme dialog opens the card appearance panel.
    UICardSkin::RegisterTemplateTypes();
    ComponentRegistry::Register<UIOption>(
        kViewName, [](UIOption& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("maskclosebtn", c.maskclosebtn);
            f.Obj("backDropButton", c.backDropButton);
            f.Comp("backDropImg", c.backDropImg);
            f.Obj("languageButton", c.languageButton);
            f.Obj("statisticsButton", c.statisticsButton);
            f.Obj("privacyPolicyBtn", c.privacyPolicyBtn);
            f.Obj("ScoringButton", c.ScoringButton);
            f.Obj("guideButton", c.guideButton);
            f.Comp("VersionText", c.VersionText);
            f.Obj("leftHandOffImg", c.leftHandOffImg);
            f.Obj("leftHandOnImg", c.leftHandOnImg);
            f.Obj("difficultyCountOffImg", c.difficultyCountOffImg);
            f.Obj("difficultyCountOnImg", c.difficultyCountOnImg);
            f.Obj("HintOffImg", c.HintOffImg);
            f.Obj("HintOnImg", c.HintOnImg);
            f.Obj("leftHandBtn", c.leftHandBtn);
            f.Obj("diffcultyCountBtn", c.diffcultyCountBtn);
            f.Obj("HintBtn", c.HintBtn);
            f.Obj("autoCollectionOnImg", c.autoCollectionOnImg);
            f.Obj("autoCollectionOffImg", c.autoCollectionOffImg);
            f.Obj("autoCollectionBtn", c.autoCollectionBtn);
            f.Obj("musicOnImg", c.musicOnImg);
            f.Obj("musicOffImg", c.musicOffImg);
            f.Obj("musicBtn", c.musicBtn);
            f.Obj("soundOnImg", c.soundOnImg);
            f.Obj("soundOffImg", c.soundOffImg);
            f.Obj("soundBtn", c.soundBtn);
            f.Obj("flopLiftCellOnImg", c.flopLiftCellOnImg);
            f.Obj("flopLiftCellOffImg", c.flopLiftCellOffImg);
            f.Obj("flopLiftCellBtn", c.flopLiftCellBtn);
            // The two name lists run in parallel, and their order sets the meaning of the index: 0
            // portrait, 1 landscape, 2 auto, as ChangeOrientation expects.
            const char* choices[] = {"portraitBtn", "landscapeBtn", "autoBtn"};
            const char* marks[] = {"portraitMark", "landscapeMark", "autoMark"};
            for (int i = 0; i < 3; ++i) {
                f.Obj(choices[i], c.orientationBtns[i]);
                f.Obj(marks[i], c.orientationMarks[i]);
            }
            f.Obj("developerBtn", c.developerBtn);
        });
    // The screens opened from here, and the cells they build from templates, are registered along
    // with this one, so their templates can be loaded once this call is done.
    UIStatistics::RegisterTemplateType();
    UIScore::RegisterTemplateType();
    UILanguages::RegisterTemplateType();
    UILanguagesItem::RegisterTemplateType();
    UIBackdrop::RegisterTemplateType();
    UIBackdropItem::RegisterTemplateType();
    UITheme::RegisterTemplateType();
    UIDeveloper::RegisterTemplateType();
}

// With the fallback version the result is " v: 0.0.0  ", including the leading space and the two
// trailing ones.
std::string UIOption::VersionLine() {
    return std::string(" v: ") + KLONDIKE_VERSION + "  ";
}

void UIOption::Init() {
    UIDialog::Init();
    // The callback holds a handle and not this, so it does nothing if the handle no longer
    // resolves. The id is kept for OnDestroy.
    languagesSubscription_ = UILanguages::AddUpdateLanguages([self = handleAs<UIOption>()] {
        if (auto* option = self.get()) option->UpdateLanguages();
    });
    // The close button is found by path, and it must be set before the bind calls below use it.
    if (auto* o = gameObject().Find("Panel/Content/CloseButton")) closeBtn = o->handle();
    backdropListener_ = EventManager::Instance().AddListener(MsgType::UI_Backdrop_Changed,
                                                             [self = handleAs<UIOption>()](const auto&) {
                                                                 if (auto* option = self.get())
                                                                     option->UpdateBackdropIcon();
                                                             });
    // The button is resolved once, now, while the handler runs on this screen at each tap.
    const auto bind = [this](const Obj& button, void (UIOption::*handler)()) {
        QVSdk::UIButtonTools::AddClick(button.get(), [this, handler] { (this->*handler)(); });
    };
    bind(musicBtn, &UIOption::OnMisucBtnClick);
    bind(soundBtn, &UIOption::SoundBtnClick);
    bind(HintBtn, &UIOption::OnHintBtnClick);
    bind(autoCollectionBtn, &UIOption::AutoCollectionBtnClick);
    bind(diffcultyCountBtn, &UIOption::OnDiffcultyCountBtnClick);
    bind(leftHandBtn, &UIOption::OnLeftHandBtnClick);
    bind(flopLiftCellBtn, &UIOption::FlopLiftCellBtnClick);
    bind(backDropButton, &UIOption::OnBackdropClick);
    bind(languageButton, &UIOption::OnLanguageClick);
    bind(statisticsButton, &UIOption::OnStatisticsClick);
    bind(ScoringButton, &UIOption::OnScoringClick);
    bind(guideButton, &UIOption::OnGuideBtnClick);
    bind(privacyPolicyBtn, &UIOption::PrivacyPolicyBtnClick);
    bind(closeBtn, &UIOption::OnCloseBtnClick);
    bind(maskclosebtn, &UIOption::OnCloseBtnClick);
    // Each handler copies its own i, which is the orientation value it passes on.
    for (int i = 0; i < 3; ++i)
        QVSdk::UIButtonTools::AddClick(orientationBtns[i].get(), [this, i] { OnOrientationChanged(i); });
    // The developer panel is for the game's developers: a player's run never shows its button.
    if (auto* o = developerBtn.get()) o->SetActive(DeveloperMode::Enabled());
    if (DeveloperMode::Enabled()) bind(developerBtn, &UIOption::OnDeveloperClick);
    // Music, sound and card lift get their pictures here, the other switches in Refresh. Passing
    // the stored values means no music message is posted and the lift setting is not rewritten;
    // the sound call stores the same value again and logs it.
    auto& settings = SettingManager::Instance();
    OnMusicImgs(settings.IsMuiscOn(), false);
    OnSoundImgs(settings.IsPlaySound(), false);
    FlopLiftCellImgs(settings.IsFlopLift(), false);
}

// HasInstance is asked first so that a teardown after the event manager has gone does not reach
// for it. An id of 0 means there is no backdrop listener to remove.
void UIOption::OnDestroy() {
    UILanguages::RemoveUpdateLanguages(languagesSubscription_);
    if (backdropListener_ && EventManager::HasInstance())
        EventManager::Instance().RemoveListener(MsgType::UI_Backdrop_Changed, backdropListener_);
}

void UIOption::Refresh() {
    MyGameAnalytics::LogEvent("Setting_click");
    // While this flag is set, the handlers that look at it stay silent, because the values come
    // from the settings and not from a tap.
    isStartGame = true;
    auto& settings = SettingManager::Instance();
    OnHintChangedImgs(settings.IsAutoHint(), false);
    OnAutoCollectionImgs(settings.IsAutoCollection(), false);
    // Any stored count other than 3 is shown as off and written back as DIFFICULTY_1 by
    // SwitchDifficulty.
    OnDifficultyChangedImgs(settings.GetDifficulty() == 3, false);
    OnLeftHandChangedImgs(settings.IsLeftHand(), false);
    UpdateOrientationMarks();
    if (auto* text = VersionText.get()) text->SetText(VersionLine());
    isStartGame = false;
    UpdateBackdropIcon();
}

void UIOption::Layout() {
    UIDialog::Layout();
    // The rows span the panel's width in either orientation; the low landscape panel scrolls them.
    if (auto* grid = gameObject().Find("Panel/Content/Scroll/Viewport/Rows"))
        if (auto* layout = grid->GetComponent<platform::GridLayoutGroup>()) {
            // Landscape rows are 150 wider and 8 lower than portrait ones. The size must be set
            // before Rebuild, which lays the rows out with it.
            layout->cellSize = isLandscape ? platform::Vec2{1090, 104} : platform::Vec2{940, 112};
            layout->Rebuild();
        }
}

void UIOption::OnMusicImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(musicOnImg, musicOffImg, on);
    auto& settings = SettingManager::Instance();
    // The old value has to be read before the store, or the comparison would always find them
    // equal and the music message would never go out.
    const bool before = settings.IsMuiscOn();
    settings.SetMuiscOn(on);
    if (before == on) return;
    EventManager::Instance().PostMessageData(MsgType::Game_BgMusic, on);
    MyGameAnalytics::LogEvent(std::string("Setting_Music") + TrueFalse(on));
}

// The click comes before SetSound, so it is played under the old setting. There is no comparison
// here: each call stores and logs, even with an unchanged value.
void UIOption::OnSoundImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(soundOnImg, soundOffImg, on);
    SettingManager::Instance().SetSound(on);
    MyGameAnalytics::LogEvent(std::string("Setting_Sound") + TrueFalse(on));
}

void UIOption::FlopLiftCellImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(flopLiftCellOnImg, flopLiftCellOffImg, on);
    auto& settings = SettingManager::Instance();
    // An unchanged value ends here, after the picture is set, with nothing stored or logged.
    if (settings.IsFlopLift() == on) return;
    settings.SetIsFlopLift(on);
    MyGameAnalytics::LogEvent(std::string("Setting_IsFlopLift") + TrueFalse(on));
}

// The event is logged on each call, changed or not. With the hint stored as on, Refresh logs
// "Setting_HintTrue" but posts no message.
void UIOption::OnHintChangedImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(HintOnImg, HintOffImg, on);
    auto& settings = SettingManager::Instance();
    const bool before = settings.IsAutoHint();
    settings.SetAutoHint(on);
    // Only a real change: a show of the screen must not stop a hint on the table.
    if (before != on) EventManager::Instance().PostMessage(MsgType::UI_Setting_AutoHint_Changed);
    MyGameAnalytics::LogEvent(std::string("Setting_Hint") + TrueFalse(on));
}

void UIOption::OnAutoCollectionImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(autoCollectionOnImg, autoCollectionOffImg, on);
    auto& settings = SettingManager::Instance();
    if (settings.IsAutoCollection() == on) return;
    settings.SetIsAutoCollection(on);
    // Only switching on posts this message, and its data is false; switching off just stores and
    // logs.
    if (on) EventManager::Instance().PostMessageData(MsgType::Game_ShowAutoComplete, false);
    MyGameAnalytics::LogEvent(std::string("Setting_AutoCollection") + TrueFalse(on));
}

// Stores the new count and, only if it differs from the stored one, shows the suit tip. The
// comparison must come before SetDifficulty. The pictures are left to the callers.
void UIOption::SwitchDifficulty(bool three, bool isSound) {
    if (isSound) Click();
    auto& settings = SettingManager::Instance();
    const int count = three ? ShareData::DIFFICULTY_3 : ShareData::DIFFICULTY_1;
    if (count != settings.GetDifficulty())
        UIMessageBox::Show(I18NManager::Instance().Localize("option.suitTip"), [] {});
    settings.SetDifficulty(count);
    MyGameAnalytics::LogEvent("Setting_Suit" + std::to_string(count));
}

// Used when the screen is shown: the count goes through SwitchDifficulty and the picture follows
// the argument.
void UIOption::OnDifficultyChangedImgs(bool three, bool isSound) {
    SwitchDifficulty(three, isSound);
    ShowSwitch(difficultyCountOnImg, difficultyCountOffImg, three);
}

void UIOption::OnLeftHandChangedImgs(bool on, bool isSound) {
    if (isSound) Click();
    ShowSwitch(leftHandOnImg, leftHandOffImg, on);
    auto& settings = SettingManager::Instance();
    // Read before the store for the comparison below. The event is logged whether or not the value
    // changed.
    const bool before = settings.IsLeftHand();
    settings.SetLeftHand(on);
    // Only a real change: a show of the screen must not lay the table out again.
    if (before != on) EventManager::Instance().PostMessage(MsgType::UI_Setting_LeftHand_Changed);
    MyGameAnalytics::LogEvent("Setting_LeftHand", TrueFalse(on));
}

void UIOption::OnMisucBtnClick() {
    OnMusicImgs(!SettingManager::Instance().IsMuiscOn(), true);
}

// The stored value doubles as the click flag: switching off clicks while sound is still on, and
// switching on stays silent because sound was off when tapped.
void UIOption::SoundBtnClick() {
    const bool stored = SettingManager::Instance().IsPlaySound();
    OnSoundImgs(!stored, stored);
}

// Switching on logs two events, "Setting_HintTrue" from the call and then "Setting_hint";
// switching off logs only "Setting_HintFalse".
void UIOption::OnHintBtnClick() {
    const bool on = !SettingManager::Instance().IsAutoHint();
    OnHintChangedImgs(on, true);
    if (on) MyGameAnalytics::LogEvent("Setting_hint");
}

// The new value is worked out before the call, since afterwards the setting already holds it and a
// second negation would be wrong.
void UIOption::AutoCollectionBtnClick() {
    const bool on = !SettingManager::Instance().IsAutoCollection();
    OnAutoCollectionImgs(on, true);
    if (on) MyGameAnalytics::LogEvent("Setting_automatic");
}

void UIOption::DiffcultyCountSwitch() {
    const bool wasThree = SettingManager::Instance().GetDifficulty() == ShareData::DIFFICULTY_3;
    SwitchDifficulty(!wasThree, true);
    if (wasThree) MyGameAnalytics::LogEvent("Setting_card_3");
}

void UIOption::OnDiffcultyCountBtnClick() {
    DiffcultyCountSwitch();
    // The picture is taken from the setting as it stands after the switch, so it shows what was
    // really stored.
    const bool three = SettingManager::Instance().GetDifficulty() == ShareData::DIFFICULTY_3;
    ShowSwitch(difficultyCountOnImg, difficultyCountOffImg, three);
}

void UIOption::OnLeftHandBtnClick() {
    const bool on = !SettingManager::Instance().IsLeftHand();
    OnLeftHandChangedImgs(on, true);
    if (on) MyGameAnalytics::LogEvent("Setting_left");
}

void UIOption::FlopLiftCellBtnClick() {
    FlopLiftCellImgs(!SettingManager::Instance().IsFlopLift(), true);
}

// The choice made in the dialog comes back through the UI_Backdrop_Changed listener, not from this
// call.
void UIOption::OnBackdropClick() {
    Click();
    if (auto* ui = Screens()) ui->Show<UIBackdrop>();
}

void UIOption::OnLanguageClick() {
    Click();
    if (auto* ui = Screens()) ui->Show<UILanguages>();
    MyGameAnalytics::LogEvent("Setting_language");
}

void UIOption::OnStatisticsClick() {
    Click();
    if (auto* ui = Screens()) ui->Show<UIStatistics>();
    MyGameAnalytics::LogEvent("Setting_Statistics");
}

void UIOption::OnScoringClick() {
    Click();
    if (auto* ui = Screens()) ui->Show<UIScore>();
    MyGameAnalytics::LogEvent("Setting_Score");
}

void UIOption::OnGuideBtnClick() {
    Click();
    const QVSdk::UIView* top = QVSdk::UIManager::GetUIView("UITop");
    // The mode is 2 while the UITop screen exists and is active, otherwise 0. It is worked out at
    // each tap, and std::any carries a copy of the data to the rule screen.
    uiGameRuleData.btnMode = top && top->IsActive() ? 2 : 0;
    if (auto* ui = Screens()) ui->Show("UIGameRule", std::any(uiGameRuleData));
}

void UIOption::PrivacyPolicyBtnClick() {
    Click();
    platform::StorePage::OpenURL(std::string(kSiteAddress) + kPrivacyPath);
    MyGameAnalytics::LogEvent("Setting_privacy");
}

void UIOption::OnCloseBtnClick() {
    Click();
    Hide();
}

// Unlike OnHintChangedImgs, this stores and posts without comparing values, and it leaves the
// pictures alone.
void UIOption::OnHintChanged(bool on) {
    if (!isStartGame) Click();
    SettingManager::Instance().SetAutoHint(on);
    EventManager::Instance().PostMessage(MsgType::UI_Setting_AutoHint_Changed);
    MyGameAnalytics::LogEvent(std::string("Setting_Hint") + TrueFalse(on));
}

// Stores first, then has the menu redo its buttons if it exists, and only then posts the message;
// the value is not compared with the old one.
void UIOption::OnLeftHandChanged(bool on) {
    if (!isStartGame) Click();
    SettingManager::Instance().SetLeftHand(on);
    if (auto* menu = QVSdk::UIManager::GetTView<UIMenu>()) menu->RefreeButton();
    EventManager::Instance().PostMessage(MsgType::UI_Setting_LeftHand_Changed);
    MyGameAnalytics::LogEvent("Setting_LeftHand", TrueFalse(on));
}

void UIOption::OnDifficultyChanged(bool three) {
    SwitchDifficulty(three, !isStartGame);
}

void UIOption::ChangeOrientation(int value, bool isSound) {
    if (isSound) Click();
    auto& settings = SettingManager::Instance();
    // Picking the current orientation again clicks but stores, posts and logs nothing. The
    // comparison needs the enum's numbers to match the button indices.
    if (value == static_cast<int>(settings.GetScreenOrientation())) return;
    // Any value besides 1 and 2 is stored as portrait, while the message below carries the value
    // as it was passed in.
    const auto orientation = value == 2   ? MyOrientation::Auto
                             : value == 1 ? MyOrientation::Landscape
                                          : MyOrientation::Portrait;
    settings.SetScreenOrientation(orientation);
    EventManager::Instance().PostMessageData(MsgType::UI_Setting_Orientation_Changed, value);
    MyGameAnalytics::LogEvent(value == 2   ? "Setting_Orientation_AUTO"
                              : value == 1 ? "Setting_Orientation_LANDSCAPE"
                                           : "Setting_Orientation_PORTRAIT");
}

void UIOption::OnOrientationChanged(int value) {
    ChangeOrientation(value, !isStartGame);
    // The marks are redrawn from the setting even when nothing changed, so at most one of the
    // three is shown.
    UpdateOrientationMarks();
}

void UIOption::UpdateOrientationMarks() {
    const int stored = static_cast<int>(SettingManager::Instance().GetScreenOrientation());
    for (int i = 0; i < 3; ++i)
        if (auto* mark = orientationMarks[i].get()) mark->SetActive(i == stored);
}

void UIOption::OnSkipWinAnimChanged(bool on) {
    if (!isStartGame) Click();
    SettingManager::Instance().SetSkipWinAnim(on);
    MyGameAnalytics::LogEvent("Setting_ShipWinAnim", TrueFalse(on));
}

void UIOption::OnDeveloperClick() {
    Click();
    // Init binds the button only in developer mode; this second check keeps the panel closed for
    // any other caller too.
    if (!DeveloperMode::Enabled()) return;
    if (auto* ui = Screens()) ui->Show<UIDeveloper>();
}

void UIOption::OnQuitGameClick() {
    Click();
    MyGameAnalytics::LogEvent("Setting_QuitGame");
    UIMessageBox::Show(
        UIMessageBoxStyle::YN, I18NManager::Instance().Localize("option.quitGame"),
        [] {
            // Runs on a yes; without a deal logic there is nothing to save.
            if (ShareData::gameLogic) ShareData::gameLogic->Save();
            // Only the phone build quits from here; the desktop window has its own close.
        },
        nullptr);
}

void UIOption::UpdateBackdropIcon() {
    auto sprite = ResourcesTools::LoadBackdropSprite(SettingManager::Instance().GetBackdropId());
    // If the picture cannot be loaded, the button keeps the one it has.
    if (!sprite) return;
    if (auto* image = backDropImg.get()) image->SetSprite(std::move(sprite));
}

// Runs after a language switch. The line is set first because the Arabic fix works on the text
// object that already holds it.
void UIOption::UpdateLanguages() {
    auto* text = VersionText.get();
    if (!text) return;
    text->SetText(VersionLine());
    ArabicTextTools::FixArabicText(text);
}

}  // namespace Tervalo
