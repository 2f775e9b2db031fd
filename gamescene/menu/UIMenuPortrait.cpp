/*
 * Lays out the bar's buttons for the player's hand and decides when the auto-complete button can
 * be seen. isShowingAutoCompleteBtn holds whether the button is wanted, which is not the same as
 * visible: a wand move hides the button but leaves the flag, and the end of the move reads it to
 * bring the button back. Pressing the button clears the flag and posts Game_AutoComplete.
 */
#include "gamescene/menu/UIMenuPortrait.h"

#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "gamescene/scene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {
// False when there is no game manager or controller yet.
bool MagicMoving() {
    const GameManager* gm = GameManager::Instance;
    return gm && gm->gameController && gm->gameController->IsMagicMoving();
}
}  // namespace

void UIMenuPortrait::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIMenuPortrait>(
        "UIMenuPortrait",
        [](UIMenuPortrait& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("buttonsGo", c.buttonsGo);
            f.Obj("autoCompleteButton", c.autoCompleteButton);
            f.Objs("buttonsRight", c.buttonsRight);
        });
}

void UIMenuPortrait::Start() {
    auto& bus = EventManager::Instance();
    const auto self = handleAs<UIMenuPortrait>();
    bus.AddListener(MsgType::UI_Menu_State, [](const EventManager::Message&) {});
    bus.AddListener(MsgType::UI_Menu_HandleMagicMoveStart, [self](const EventManager::Message&) {
        if (auto* row = self.get()) row->HandleMagicMoveStart();
    });
    bus.AddListener(MsgType::UI_Menu_HandleMagicMoveEnd, [self](const EventManager::Message&) {
        if (auto* row = self.get()) row->HandleMagicMoveEnd();
    });
    QVSdk::UIButtonTools::AddClick(autoCompleteButton.get(), [this] { OnAutoCompleteClick(); });
    LayoutMenuButtons();
}

// One table of offsets serves both orientations: an offset of 200 puts a button at {200, 0} in a
// row and at {0, -200} in a column. Buttons beyond the end of the table stay where they are.
void UIMenuPortrait::LayoutMenuButtons() {
    const auto& table =
        SettingManager::Instance().IsLeftHand() ? portraitButtonPosLeft : portraitButtonPosRight;
    for (size_t i = 0; i < buttonsRight.size() && i < table.size(); ++i) {
        auto* button = buttonsRight[i].get();
        if (!button) continue;
        const float x = static_cast<float>(table[i]);
        platform::RectTransform::Of(*button).SetAnchoredPosition(isColumn ? platform::Vec2{0, -x}
                                                                          : platform::Vec2{x, 0});
    }
}

// Ignored while the row is inactive, flag included.
void UIMenuPortrait::ShowAutoComplete(bool active) {
    if (!gameObject().activeInHierarchy()) return;
    auto* button = autoCompleteButton.get();
    if (button) button->SetActive(active);
    isShowingAutoCompleteBtn = active;
    // During a wand move the button stays hidden although it is wanted; HandleMagicMoveEnd shows
    // it.
    if (button && MagicMoving()) button->SetActive(false);
}

void UIMenuPortrait::HandleMagicMoveStart() {
    if (!gameObject().activeInHierarchy() || !isShowingAutoCompleteBtn) return;
    if (auto* button = autoCompleteButton.get()) button->SetActive(false);
}

// Also called directly by UIMenuButtons for a wand use that ended at once. After a win the button
// stays hidden.
void UIMenuPortrait::HandleMagicMoveEnd() {
    if (!gameObject().activeInHierarchy() || !isShowingAutoCompleteBtn) return;
    if (ShareData::gameLogic && ShareData::gameLogic->IsWin()) return;
    if (auto* button = autoCompleteButton.get()) button->SetActive(true);
}

void UIMenuPortrait::OnAutoCompleteClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (GameManager::Instance) GameManager::Instance->isAutoComplete = true;
    if (auto* button = autoCompleteButton.get()) button->SetActive(false);
    // Without this, the end of a later wand move would show the button again.
    isShowingAutoCompleteBtn = false;
    EventManager::Instance().PostMessage(MsgType::Game_AutoComplete);
}

}  // namespace Tervalo
