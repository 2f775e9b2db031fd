/*
 * Runs the card appearance panel: it registers the templates, wires buttons and tabs, and shows
 * one of three pages at a time. Tab toggles lead through their handlers to ShowTab, which switches
 * the pages. Init must run before Refresh: Init reads the stored New_CardStyle_Red flag to decide
 * whether to open on the fronts, while Refresh uses the same flag to jump to the page of a new
 * item and then clears it. Badge changes arrive as New_Store_Red messages, and hiding the panel
 * posts New_cardStyle.
 */
#include "gamescene/cardskin/UICardSkin.h"

#include "cardtable/Card.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/cardskin/UICardBackStyle.h"
#include "gamescene/cardskin/UICardBackStyleItem.h"
#include "gamescene/cardskin/UICardFrontStyle.h"
#include "gamescene/cardskin/UICardFrontStyleItem.h"
#include "gamescene/cardskin/UICardPreview.h"
#include "gamescene/cardskin/UICardWinAni.h"
#include "gamescene/cardskin/UICardWinAniItem.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIRoomList.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Toggle.h"
#include "profile/RedManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

// The panel's own registration doubles as the mark that the whole set is done, so repeated calls
// return at once. A new type for these screens has to be registered below that check.
void UICardSkin::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    if (ComponentRegistry::Find(kViewName)) return;
    Card::RegisterTemplateType();
    ComponentRegistry::Register<UICardSkin>(
        kViewName, [](UICardSkin& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            // The page slots follow the Tab values, because ShowTab compares the slot number with
            // the tab.
            f.Obj("frontPage", c.toggleGos[0]);
            f.Obj("backPage", c.toggleGos[1]);
            f.Obj("winAniPage", c.toggleGos[2]);
            f.Comp("scriptCardFrontUI", c.scriptCardFrontUI);
            f.Comp("scriptCardWinAniUI", c.scriptCardWinAniUI);
            f.Comp("scriptCardBackUI", c.scriptCardBackUI);
            f.Comp("cardFrontTogg", c.cardFrontTogg);
            f.Comp("cardBackTogg", c.cardBackTogg);
            f.Comp("cardWinAniTogg", c.cardWinAniTogg);
            f.Obj("red1", c.red1);
            f.Obj("red2", c.red2);
            f.Obj("red3", c.red3);
        });
    UICardPreview::RegisterTemplateType();
    UICardBackStyle::RegisterTemplateType();
    UICardWinAni::RegisterTemplateType();
    UICardFrontStyle::RegisterTemplateType();
    UICardBackStyleItem::RegisterTemplateType();
    UICardWinAniItem::RegisterTemplateType();
    UICardFrontStyleItem::RegisterTemplateType();
    UIRoomList::RegisterTemplateTypes();
}

void UICardSkin::Init() {
    UIView::Init();
    // A handle that is already set is kept, and only an empty one is looked up by its path. The
    // handler is captured by value, as the click comes after bind has returned.
    const auto bind = [this](platform::Handle<platform::SceneObject>& field, const char* path,
                             void (UICardSkin::*handler)()) {
        if (!field)
            if (auto* o = gameObject().Find(path)) field = o->handle();
        QVSdk::UIButtonTools::AddClick(field.get(), [this, handler] { (this->*handler)(); });
    };
    bind(startBtn, "Panel/Bottom/StartButton", &UICardSkin::OnStartBtnClick);
    bind(storeBtn, "Panel/Bottom/StoreButton", &UICardSkin::OnStoreBtnClick);
    bind(mapBtn, "Panel/Bottom/MapButton", &UICardSkin::OnMapBtnClick);
    bind(backpackBtn, "Panel/Bottom/BackpackButton", &UICardSkin::OnBackpackBtnClick);
    bind(roomBtn, "Panel/Bottom/RoomButton", &UICardSkin::OnRoomBtnClick);
    bind(closeBtn, "Panel/TopBar/CloseButton", &UICardSkin::OnCloseBtnClick);
    bind(maskcloseBtn, "Mask", &UICardSkin::OnCloseBtnClick);
    if (auto* t = cardFrontTogg.get())
        t->onValueChanged.AddListener([this](bool on) { OnCardFrontValueChanged(on); });
    if (auto* t = cardBackTogg.get())
        t->onValueChanged.AddListener([this](bool on) { OnCardBackValueChanged(on); });
    if (auto* t = cardWinAniTogg.get())
        t->onValueChanged.AddListener([this](bool on) { OnCardWinAniValueChanged(on); });
    // Without a pending new item the panel opens on the fronts. isStartGame is still true here, so
    // ShowTab plays no click sound; once it is false, ShowTab does.
    if (!QVPlayerPrefs::GetBool(PrefsKey::New_CardStyle_Red, false)) OnCardFrontValueChanged(true);
    isStartGame = false;
    // The listener holds a handle instead of this, so a message that comes after the panel is gone
    // finds null and does nothing.
    redListener_ = EventManager::Instance().AddListener(MsgType::New_Store_Red,
                                                        [self = handleAs<UICardSkin>()](const auto&) {
                                                            if (auto* panel = self.get())
                                                                panel->SetTopBarRedPoint();
                                                        });
}

// At shutdown the event manager may be gone before the panel, so its existence is checked before
// the instance is asked for.
void UICardSkin::OnDestroy() {
    if (redListener_ && EventManager::HasInstance())
        EventManager::Instance().RemoveListener(MsgType::New_Store_Red, redListener_);
}

// The win-animation page gets no picker refresh here; its picker is updated in Refresh.
void UICardSkin::ShowTab(int tab) {
    if (!isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    for (int i = 0; i < 3; ++i)
        if (auto* page = toggleGos[static_cast<size_t>(i)].get()) page->SetActive(i == tab);
    if (tab == Front) {
        if (auto* picker = scriptCardFrontUI.get()) picker->RefreshUIData();
    } else if (tab == Back) {
        if (auto* picker = scriptCardBackUI.get()) picker->RefreshUIData();
    }
}

// A toggle reports going off as well as on. Only the on report acts, as ShowTab itself hides the
// other pages; the two handlers below work the same way.
void UICardSkin::OnCardFrontValueChanged(bool on) {
    if (on) ShowTab(Front);
}

void UICardSkin::OnCardBackValueChanged(bool on) {
    if (on) ShowTab(Back);
}

void UICardSkin::OnCardWinAniValueChanged(bool on) {
    if (on) ShowTab(WinAni);
}

// Front and unknown values share the default branch. The result is null if the toggle is missing.
platform::Toggle* UICardSkin::ToggleOf(int tab) const {
    switch (tab) {
        case Back:
            return cardBackTogg.get();
        case WinAni:
            return cardWinAniTogg.get();
        default:
            return cardFrontTogg.get();
    }
}

void UICardSkin::Refresh() {
    UIView::Refresh();
    if (auto* picker = scriptCardFrontUI.get()) picker->RefreshUIData();
    if (auto* picker = scriptCardBackUI.get()) picker->RefreshUIData();
    if (auto* picker = scriptCardWinAniUI.get()) picker->RefreshUIData();
    if (QVPlayerPrefs::GetBool(PrefsKey::New_CardStyle_Red, false)) {
        const int index = QVPlayerPrefs::GetInt(PrefsKey::New_CardStyle_RedIndex, 0);
        // The stored index counts from 1 while Tab counts from 0: 2 gives Back (1), 3 gives WinAni
        // (2), and anything else, the default 0 included, gives Front.
        const int tab = index == 2 ? Back : index == 3 ? WinAni : Front;
        // The toggle shows the tab without a second run of the handler.
        if (auto* toggle = ToggleOf(tab)) toggle->SetIsOnWithoutNotify(true);
        // Each picker lies on its page, so this also wakes the chosen picker and puts the others away.
        ShowTab(tab);
    }
    // Clearing the flag makes the jump happen once; later refreshes leave the tab as it is.
    QVPlayerPrefs::SaveBool(PrefsKey::New_CardStyle_Red, false);
    SetTopBarRedPoint();
}

void UICardSkin::SetTopBarRedPoint() {
    if (auto* o = red1.get()) o->SetActive(RedManager::ishavegetCardFront_red());
    if (auto* o = red2.get()) o->SetActive(RedManager::ishavegetCardBack_red());
    if (auto* o = red3.get()) o->SetActive(RedManager::ishavegetCardWinAni_red());
}

// The close button, the mask and the start button all end here, so New_cardStyle is posted
// whichever of them closes the panel.
void UICardSkin::Hide() {
    UIView::Hide();
    EventManager::Instance().PostMessage(MsgType::New_cardStyle);
}

void UICardSkin::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UICardSkin::OnStartBtnClick() {
    OnCloseBtnClick();
}

// The store button opens no screen: it answers with a localized message, and the backpack button
// reuses it.
void UICardSkin::OnStoreBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    UIMessageBox::Show(I18NManager::Instance().Localize("cardskin_coming_soon"), nullptr);
}

void UICardSkin::OnBackpackBtnClick() {
    OnStoreBtnClick();
}

void UICardSkin::OnMapBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIMaps>();
}

void UICardSkin::OnRoomBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIRoomList>();
}

}  // namespace Tervalo
