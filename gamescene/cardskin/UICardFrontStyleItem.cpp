/*
 * Runs one entry of the front picker: setters push state into the scene objects bound from the
 * template, and three click handlers answer taps. SetNum also keeps the owned cards, which later
 * decide whether the style can be chosen and which cards the preview shows unlocked. SetStyle and
 * SetNum therefore have to run before a tap on the select or preview button is of use.
 */
#include "gamescene/cardskin/UICardFrontStyleItem.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/CardSkinItems.h"
#include "gamescene/cardskin/UICardBackStyleItem.h"
#include "gamescene/cardskin/UICardPreview.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tervalo {

using CardSkinItems::ShowObject;

void UICardFrontStyleItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardFrontStyleItem>(
        "UICardFrontStyleItem",
        [](UICardFrontStyleItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("selectedButton", c.selectedButton);
            f.Obj("previewButton", c.previewButton);
            f.Obj("selectedImage", c.selectedImage);
            f.Objs("styleImgGo", c.styleImgGo, TemplateRefs::DropMissing);
            f.Obj("lockGO", c.lockGO);
            f.Comp("curCardNumText", c.curCardNumText);
            f.Comp("progressImg", c.progressImg);
            f.Obj("useImg", c.useImg);
            f.Obj("red", c.red);
        });
}

void UICardFrontStyleItem::Awake() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
    QVSdk::UIButtonTools::AddClick(previewButton.get(), [this] { OnPreviewButtonClick(); });
    QVSdk::UIButtonTools::AddClick(lockGO.get(), [this] { OnLockButtonClick(); });
}

// The style number is an index into styleImgGo: 2 shows the third picture and hides the rest, and
// a number outside the list hides them all. It is also kept for the preview.
void UICardFrontStyleItem::SetStyle(int style) {
    iStyle = style;
    for (size_t i = 0; i < styleImgGo.size(); ++i) ShowObject(styleImgGo[i], static_cast<int>(i) == style);
}

void UICardFrontStyleItem::SetNum(const std::vector<int>& cards) {
    lisCards = cards;
    if (auto* text = curCardNumText.get()) text->SetText(std::to_string(cards.size()) + "/52");
    // The casts keep the division fractional: 13 cards fill 0.25 of the bar, where integer
    // division would give 0 until the deck is full.
    if (auto* bar = progressImg.get())
        bar->SetFillAmount(static_cast<float>(cards.size()) / static_cast<float>(kDeck));
}

void UICardFrontStyleItem::SetLock(bool locked) {
    ShowObject(lockGO, locked);
}

void UICardFrontStyleItem::SetUse(bool on) {
    ShowObject(useImg, on);
}

void UICardFrontStyleItem::SetRed(bool on) {
    ShowObject(red, on);
}

// Writes the same useImg as SetUse, so whichever of the two runs last decides the mark.
void UICardFrontStyleItem::SetSelected(bool on) {
    selected = on;
    ShowObject(selectedImage, on);
    ShowObject(useImg, on);
}

// Completeness is judged by the number of entries in lisCards, so a tap does nothing until SetNum
// has delivered 52 of them.
void UICardFrontStyleItem::OnSelectedButtonClick() {
    // Only a complete style can be chosen; an incomplete one stays silent.
    if (lisCards.size() != kDeck || !selectedCallback) return;
    selectedCallback(id);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

void UICardFrontStyleItem::OnPreviewButtonClick() {
    auto* manager = QVSdk::UIManager::Instance();
    auto* preview = manager ? dynamic_cast<UICardPreview*>(manager->Show<UICardPreview>()) : nullptr;
    if (preview) {
        // SetStyle goes first because SetCurHaveCard draws its grid in the style the preview holds
        // at that moment.
        preview->SetStyle(iStyle);
        preview->SetCurHaveCard(lisCards);
    }
    const int badge = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::CardFront_red, 0);
    if (id.find(std::to_string(badge)) != std::string::npos) {
        SetRed(false);
        // The cleared value is stored before the message goes out, since UICardSkin answers it by
        // asking RedManager again which tab badges to show.
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, -1);
        EventManager::Instance().PostMessage(MsgType::New_Store_Red);
    }
}

void UICardFrontStyleItem::OnLockButtonClick() {
    UICardBackStyleItem::ShowLockMessage();
}

}  // namespace Tervalo
