/*
 * Runs the menu bar: it places the bar for the screen's shape and the player's hand, passes bus
 * messages on to the button row, and plays the prop and undo effects. Init moves the bar beneath
 * the dialog layers and subscribes to the messages; Layout places the bar before it decides on the
 * auto-complete button. The static helpers PropertyLandingPoint and LandProperty are the bar's
 * side of a prop's flight and find the current bar through the UI manager. The prop type doubles
 * as an index throughout: 0 wand, 1 hint, 2 undo.
 */
#include "gamescene/menu/UIMenu.h"

#include <algorithm>

#include "cardtable/AutoComplete.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/HandleTools.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/QVTools.h"
#include "foundation/ResourcesTools.h"
#include "foundation/SoundManager.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "gamescene/menu/UIAddPropertyNumber.h"
#include "gamescene/menu/UIAddPropertyNumber_GetAnimPanel.h"
#include "gamescene/menu/UIMagic.h"
#include "gamescene/menu/UIMenuButtons.h"
#include "gamescene/menu/UIMenuLandscape.h"
#include "gamescene/menu/UIMenuPortrait.h"
#include "gamescene/menu/UITop.h"
#include "gamescene/menu/UITopDogHeadGetProperty.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "profile/SettingManager.h"
#include "profile/UIMenuRefreshAddPropertyData.h"

namespace Tervalo {

void UIMenu::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The view's own name serves as the marker: once it is known, the whole set below has been
    // registered and is not registered again.
    if (ComponentRegistry::Find(kViewName)) return;
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<UIMenu>(
        kViewName, [](UIMenu& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("menuPortrait", c.menuPortrait);
            f.Comp("uiButtons", c.uiButtons);
            f.Obj("barGo", c.barGo);
            f.Objs("UITopDogHeadGetPropertyEndPoints", c.UITopDogHeadGetPropertyEndPoints);
            f.Comps("UITopDogHeadGetPropertyImgs", c.UITopDogHeadGetPropertyImgs);
            f.Objs("GetPropertyGOs", c.GetPropertyGOs);
            f.Comp("UndoAnimator", c.UndoAnimator);
        });
    UIMenuPortrait::RegisterTemplateType();
    UIMenuLandscape::RegisterTemplateType();
    UIMenuButtons::RegisterTemplateType();
    UIAddPropertyNumber::RegisterTemplateType();
    UIAddPropertyNumber_GetAnimPanel::RegisterTemplateType();
    // Registered without a field reader, because UIMagic finds its buttons by path in Init.
    ComponentRegistry::Register<UIMagic>(UIMagic::kViewName);
    UITopDogHeadGetProperty::RegisterTemplateType();
    UITop::RegisterTemplateType();
}

void UIMenu::KeepUnderDialogs(QVSdk::UIView& bar) {
    QVSdk::UIManager* manager = QVSdk::UIManager::Instance();
    if (!manager) return;
    auto& rect = platform::RectTransform::Of(bar.gameObject());
    // Position and size are saved before the change of parent and written back after it, so that
    // the bar keeps its values relative to the new parent. Being the first sibling puts it behind
    // the manager's other children, as later siblings are drawn on top.
    const platform::Vec2 anchored = rect.anchoredPosition();
    const platform::Vec2 size = rect.sizeDelta();
    bar.gameObject().SetParent(&manager->gameObject());
    bar.gameObject().SetAsFirstSibling();
    rect.SetAnchoredPosition(anchored);
    rect.SetSizeDelta(size);
}

void UIMenu::Init() {
    // Not under the Fixed layer root: beneath every layer, so dialogs and flights cover the bar.
    KeepUnderDialogs(*this);
    auto& bus = EventManager::Instance();
    const auto self = handleAs<UIMenu>();
    // Looks the row up anew for each message instead of keeping a pointer. Once the menu or its
    // row is gone it returns null, and the listeners that use it do nothing.
    const auto row = [self]() -> UIMenuPortrait* {
        auto* menu = self.get();
        return menu ? menu->menuPortrait.get() : nullptr;
    };
    bus.AddListener(MsgType::UI_Backdrop_Changed, [](const EventManager::Message&) {});
    bus.AddListener(MsgType::UI_Setting_LeftHand_Changed, [row](const EventManager::Message&) {
        if (auto* r = row()) r->LayoutMenuButtons();
    });
    bus.AddListener(MsgType::Game_ShowAutoComplete, [row](const EventManager::Message& m) {
        // Data gives a pointer, so a message without a usable bool is ignored rather than read as
        // false.
        const bool* on = m.Data<bool>();
        if (auto* r = row(); r && on) r->ShowAutoComplete(*on);
    });
    bus.AddListener(MsgType::Game_BgMusic, [self](const EventManager::Message& m) {
        const bool* on = m.Data<bool>();
        if (auto* menu = self.get(); menu && on) menu->SetMusic(*on);
    });
    bus.AddListener(MsgType::Game_StateChange, [](const EventManager::Message&) {});
    bus.AddListener(MsgType::Game_MenuPortrait, [row](const EventManager::Message&) {
        if (auto* r = row()) r->gameObject().SetActive(true);
    });
    bus.AddListener(MsgType::Game_MenuPlayUndoJumpAnim, [self](const EventManager::Message&) {
        if (auto* menu = self.get()) menu->PlayUndoBtnAnim();
    });
}

void UIMenu::Active() {
    // Repeated on each activation; AddGameBgEvent replaces the click entry, so activations do not
    // stack handlers.
    AddGameBgEvent();
    UIView::Active();
}

void UIMenu::Layout() {
    UIView::Layout();
    PlaceBar();
    auto* row = menuPortrait.get();
    if (!row) return;
    row->gameObject().SetActive(true);
    // The button appears if the table currently offers auto-complete and the player has not
    // switched on automatic collection, which makes the button needless. No autoComplete object
    // counts as no offer.
    const bool offer = ShareData::autoComplete && ShareData::autoComplete->IsShowAutoButton();
    row->ShowAutoComplete(offer && !SettingManager::Instance().IsAutoCollection());
}

void UIMenu::PlaceBar() {
    auto* bar = barGo.get();
    if (!bar) return;
    // The game manager's view of the orientation wins; the view's own flag serves while no manager
    // exists. Both branches below set the same properties in full, since the same objects are
    // reused after a rotation and would otherwise keep values from the other shape.
    const bool landscape = GameManager::Instance ? GameManager::Instance->IsLandscape() : isLandscape;
    const bool left = SettingManager::Instance().IsLeftHand();
    auto& rect = platform::RectTransform::Of(*bar);
    auto* row = menuPortrait.get();
    auto* rowRect = row ? &platform::RectTransform::Of(row->gameObject()) : nullptr;
    auto* autoButton = row ? row->autoCompleteButton.get() : nullptr;
    auto* autoLabel = autoButton ? autoButton->Find("Label") : nullptr;
    if (landscape) {
        // A column of the landscape menu width on the hand's side, where the table leaves room.
        const float x = left ? 0.f : 1.f;
        // Anchors and pivot share x, so the column hugs its edge and its width extends inwards: x
        // is 0 for the left hand and 1 for the right. The anchors span 0 to 1 vertically, so a
        // size delta of 0 means full height.
        rect.SetAnchorMin({x, 0});
        rect.SetAnchorMax({x, 1});
        rect.SetPivot({x, 0.5f});
        rect.SetSizeDelta({kLandscapeBarWidth, 0});
        rect.SetAnchoredPosition({0, 0});
        if (rowRect) {
            rowRect->SetAnchorMin({0.5f, 0.5f});
            rowRect->SetAnchorMax({0.5f, 0.5f});
            rowRect->SetAnchoredPosition({0, 0});
            rowRect->SetLocalScale({kColumnScale, kColumnScale, 1});
        }
        // The auto-complete button takes the column's top slot, as an icon.
        if (autoButton) {
            auto& a = platform::RectTransform::Of(*autoButton);
            // Height plus 18 on both sides makes a square, in place of the wide portrait button.
            a.SetSizeDelta({kAutoButtonSize.y + 18, kAutoButtonSize.y + 18});
            a.SetAnchoredPosition({0, kColumnTopSlot});
            if (auto* icon = autoButton->Find("Icon"))
                platform::RectTransform::Of(*icon).SetAnchoredPosition({0, 0});
        }
        if (autoLabel) autoLabel->SetActive(false);
    } else {
        // A strip along the bottom edge: the anchors stretch it over the full width, so the x size
        // delta is 0 and just the height is given.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, kPortraitBarHeight});
        rect.SetAnchoredPosition({0, 0});
        if (rowRect) {
            rowRect->SetAnchorMin({0.5f, 0});
            rowRect->SetAnchorMax({0.5f, 0});
            // Half the bar's height above the bottom edge, which puts the row at mid-height of the
            // strip.
            rowRect->SetAnchoredPosition({0, kPortraitBarHeight / 2});
            rowRect->SetLocalScale({1, 1, 1});
        }
        if (autoButton) {
            auto& a = platform::RectTransform::Of(*autoButton);
            a.SetSizeDelta(kAutoButtonSize);
            a.SetAnchoredPosition({0, kPortraitBarHeight});
            // Shifted 90 units left to make room for the label, which is visible again in this
            // shape.
            if (auto* icon = autoButton->Find("Icon"))
                platform::RectTransform::Of(*icon).SetAnchoredPosition({-90, 0});
        }
        if (autoLabel) autoLabel->SetActive(true);
    }
    if (row) {
        // Set before LayoutMenuButtons so that the row is laid out with the new orientation rather
        // than the previous one.
        row->isColumn = landscape;
        row->LayoutMenuButtons();
        // Pop texts stand above a button of the row, beside one of the column (towards the table).
        const platform::Vec2 pop =
            !landscape ? platform::Vec2{0, kPopAbove} : platform::Vec2{left ? kPopBeside : -kPopBeside, 0};
        for (auto& button : row->buttonsRight)
            if (auto* at = button ? button->Find("PopPos") : nullptr)
                platform::RectTransform::Of(*at).SetAnchoredPosition(pop);
    }
}

void UIMenu::Refresh() {
    // Clears prop effects left active from an earlier showing.
    for (auto& effect : GetPropertyGOs)
        if (auto* o = effect.get()) o->SetActive(false);
    SetMusic(SettingManager::Instance().IsMuiscOn());
    if (auto* row = menuPortrait.get()) row->gameObject().SetActive(true);
    if (auto* buttons = uiButtons.get()) {
        if (auto* pause = buttons->pauseButton.get())
            if (auto* button = pause->GetComponent<platform::Button>()) button->interactable = true;
        buttons->RefreshUI();
    }
}

void UIMenu::Hide() {
    UIView::Hide();
    // The delayed end of the undo animation is cancelled here, so its work is done at once;
    // otherwise the undo icon would stay at alpha 0 the next time the bar appears.
    if (dalayStopUndoAnimCoro != 0) {
        StopRoutine(dalayStopUndoAnimCoro);
        dalayStopUndoAnimCoro = 0;
        UndoBtnAnimComplete();
    }
}

// Gives the world position of the end point for types 0 to 2. Without a bar, or for another type,
// the result is the zero vector, so callers need no check of their own.
platform::Vec3 UIMenu::PropertyLandingPoint(int type) {
    auto* menu = QVSdk::UIManager::GetTView<UIMenu>();
    return menu && type >= 0 && type < 3
               ? HandleTools::WorldPosition(menu->UITopDogHeadGetPropertyEndPoints[type])
               : platform::Vec3{};
}

void UIMenu::LandProperty(UIMenuRefreshAddPropertyData& payload, int type) {
    // The amount was already posted when the reward came in, so this message adds 0 and just lets
    // the display catch up. It overwrites the caller's payload, which must therefore not be one
    // whose amount is still needed.
    payload.PropertyNumber = 0;
    payload.isRefresUI = true;
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData, payload);
    if (auto* bar = QVSdk::UIManager::GetTView<UIMenu>()) bar->PlayGetPropertyEffect(type);
}

void UIMenu::PlayGetPropertyEffect(int index) {
    // Switching all effects off first leaves at most one active, and an index out of range leaves
    // none.
    for (auto& effect : GetPropertyGOs)
        if (auto* o = effect.get()) o->SetActive(false);
    if (index < 0 || static_cast<size_t>(index) >= GetPropertyGOs.size()) return;
    if (auto* o = GetPropertyGOs[static_cast<size_t>(index)].get()) o->SetActive(true);
}

void UIMenu::RefreeButton() {
    auto* buttons = uiButtons.get();
    if (!buttons) return;
    auto* layout = buttons->gameObject().GetComponent<platform::HorizontalLayoutGroup>();
    if (!layout) return;
    // Turning the group off and on prompts it to arrange its children again, and the immediate
    // rebuild makes the new positions available when this method returns instead of at a later
    // layout pass.
    layout->SetEnabled(false);
    layout->SetEnabled(true);
    platform::LayoutGroup::RebuildImmediate(buttons->gameObject());
}

void UIMenu::SetAutoCompleteActive(bool active) {
    if (auto* row = menuPortrait.get()) row->ShowAutoComplete(active);
}

void UIMenu::SetMusic(bool on) {
    platform::AudioSource* music = SoundManager::Instance().backgroundMusic();
    if (!music) return;
    // With music on, the source is enabled in any case, but a track starts just when a game
    // manager exists and its isGameCard is set. With music off, the source is both disabled and
    // stopped.
    music->SetEnabled(on);
    if (!on) {
        music->Stop();
        return;
    }
    if (GameManager::Instance && GameManager::Instance->isGameCard) {
        music->SetClip(ResourcesTools::LoadAudioClip("Music/CardBGMusic"));
        music->Play();
    }
}

void UIMenu::SetUndoIconAlpha(float alpha) {
    // Slot 2 is the undo image, matching the prop type order.
    if (auto* icon = UITopDogHeadGetPropertyImgs[2].get()) icon->SetAlpha(alpha);
}

void UIMenu::PlayUndoBtnAnim() {
    if (auto* anim = UndoAnimator.get()) {
        // The object must be active before the clip can play, and Rewind makes a repeated prompt
        // start from the first frame. The still icon is made transparent meanwhile, so that the
        // two do not overlap.
        anim->gameObject().SetActive(true);
        anim->Rewind();
        anim->Play("chehui");
    }
    SetUndoIconAlpha(0);
    // A second prompt ends 1.5 s after the latest request.
    if (dalayStopUndoAnimCoro != 0) StopRoutine(dalayStopUndoAnimCoro);
    dalayStopUndoAnimCoro = StartRoutine(DalayStopUndoAnim());
}

platform::Routine UIMenu::DalayStopUndoAnim() {
    co_await platform::WaitSeconds{kUndoAnimSeconds};
    UndoBtnAnimComplete();
    // A zero id tells Hide and PlayUndoBtnAnim that nothing is pending; the icon has already been
    // restored by then.
    dalayStopUndoAnimCoro = 0;
}

void UIMenu::UndoBtnAnimComplete() {
    if (auto* anim = UndoAnimator.get()) anim->gameObject().SetActive(false);
    SetUndoIconAlpha(1);
}

void UIMenu::AddGameBgEvent() {
    auto* trigger = QVSdk::QVTools::GetComponentWithTag<platform::EventTrigger>("GameBgImage");
    if (!trigger) return;
    // Drops all entries on the tagged background, including any added elsewhere, so that one click
    // calls OnTouchBackground once.
    trigger->triggers.clear();
    trigger->triggers.push_back({platform::EventTrigger::Type::PointerClick, [self = handleAs<UIMenu>()] {
                                     if (auto* menu = self.get()) menu->OnTouchBackground();
                                 }});
}

void UIMenu::OnLevelUpBtnClick() {
    using QVSdk::QVPlayerPrefs;
    // Counters are stored before the game manager is checked, so the play count and the first-win
    // mark are kept even without one. A missing count reads as 0, so the first call stores 1.
    QVPlayerPrefs::SaveInt(PrefsKey::Player_PlayTime,
                           QVPlayerPrefs::GetInt(PrefsKey::Player_PlayTime, 0) + 1);
    QVPlayerPrefs::SaveInt(PrefsKey::Player_FirstWin, 1);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->iCurExperience += 50;
    QVPlayerPrefs::SetInt(PrefsKey::Experience, gm->iCurExperience);
    // Capped at the total: with 5 stars in all, 4 becomes 5 and 5 stays 5. Experience has no such
    // cap and grows by 50 a call, for example from 120 to 170.
    gm->iCurStar = std::min(gm->iCurStar + 1, gm->iTotalStar);
    QVPlayerPrefs::SetInt(PrefsKey::CurStar, gm->iCurStar);
    if (auto* ui = QVSdk::UIManager::Instance()) {
        // Comes last because it closes this very view; no member is used after it.
        ui->Close<UIMenu>();
        ui->Close<UITop>();
    }
}

}  // namespace Tervalo
