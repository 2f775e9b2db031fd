/*
 * Drives one card-back item of the picker by switching its child objects on and off, and hands
 * taps to the picker through a callback. A tap on the back reports the item's id, while a tap on
 * the lock button shows the how-to-get message instead. The lock state is kept in the mask object
 * itself, and the picker reads it back to order the grid.
 */
#include "gamescene/cardskin/UICardBackStyleItem.h"

#include "foundation/I18NManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/cardskin/CardSkinItems.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tervalo {

using CardSkinItems::ShowObject;

void UICardBackStyleItem::ReadTemplateFields(UICardBackStyleItem& c, const platform::Json& j,
                                             const platform::TemplateContext& ctx) {
    const TemplateRefs::Fields f(j, ctx);
    f.Obj("selectedButton", c.selectedButton);
    f.Obj("lockButton", c.lockButton);
    f.Obj("selectedImage", c.selectedImage);
    f.Comp("bgImage", c.bgImage);
    f.Obj("mask", c.mask);
    f.Obj("red", c.red);
    f.Obj("useImg", c.useImg);
}

void UICardBackStyleItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardBackStyleItem>("UICardBackStyleItem", ReadTemplateFields);
}

// The handles are resolved here once, so the template fields must have been read before this runs.
void UICardBackStyleItem::Awake() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
    QVSdk::UIButtonTools::AddClick(lockButton.get(), [this] { OnLockButton(); });
}

void UICardBackStyleItem::SetCardMask(bool locked) {
    ShowObject(mask, locked);
    ShowObject(lockButton, locked);
}

// An item without a mask object counts as unlocked and keeps its place among the owned backs.
bool UICardBackStyleItem::IsMasked() const {
    const auto* m = mask.get();
    return m && m->activeSelf();
}

void UICardBackStyleItem::SetRed(bool on) {
    ShowObject(red, on);
}

void UICardBackStyleItem::SetSelected(bool on) {
    selected = on;
    SetSelectedImageActive(on);
}

void UICardBackStyleItem::SetSelectedImageActive(bool on) {
    ShowObject(selectedImage, on);
    // Selection moves the in-use mark too, so when SetSelected and SetUse are both called, the
    // later call decides whether the mark shows.
    ShowObject(useImg, on);
}

void UICardBackStyleItem::SetUse(bool on) {
    ShowObject(useImg, on);
}

void UICardBackStyleItem::OnSelectedButtonClick() {
    // Without a listener the tap does nothing at all, not even the sound.
    if (!selectedCallback) return;
    selectedCallback(id);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // The picker returns early when the tapped back is already the current one, before it reaches
    // its own badge handling. This check lets such a tap take the badge off as well.
    const std::string badge = QVSdk::QVPlayerPrefs::GetString(PrefsKey::CardBack_red);
    if (!badge.empty() && id.find(badge) != std::string::npos) {
        SetRed(false);
        QVSdk::QVPlayerPrefs::SetString(PrefsKey::CardBack_red, "");
    }
}

void UICardBackStyleItem::OnLockButton() {
    ShowLockMessage();
}

void UICardBackStyleItem::ShowLockMessage() {
    UIMessageBox::Show(I18NManager::Instance().Localize("cardskin_popup_howtoget"), nullptr);
}

}  // namespace Tervalo
