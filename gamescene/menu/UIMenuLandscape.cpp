/*
 * Places a button row for the player's hand and runs an auto-complete button and a start
 * animation. Start does the layout and wires the click, while ShowAutoComplete and ShowStartAnim
 * wait to be called. A press on the button is passed on as a message.
 */
#include "gamescene/menu/UIMenuLandscape.h"

#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "profile/SettingManager.h"

namespace Tervalo {

void UIMenuLandscape::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIMenuLandscape>(
        "UIMenuLandscape",
        [](UIMenuLandscape& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("buttonsGo", c.buttonsGo);
            f.Obj("startAnim", c.startAnim);
            f.Obj("autoCompleteButton", c.autoCompleteButton);
        });
}

void UIMenuLandscape::Start() {
    LayoutMenuButtons();
    QVSdk::UIButtonTools::AddClick(autoCompleteButton.get(), [this] { OnAutoCompleteClick(); });
}

// Only x changes. Left-handed play moves the row by its width less the table's: a row 1300 wide
// beside a table of 1000 gives 300.
void UIMenuLandscape::LayoutMenuButtons() {
    auto* row = buttonsGo.get();
    if (!row) return;
    auto& rect = platform::RectTransform::Of(*row);
    float x = 0;
    if (SettingManager::Instance().IsLeftHand())
        x = rect.rect().w - static_cast<float>(ShareData::GetGameTableWidth(true));
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

// A call made while the row is inactive is dropped, not remembered.
void UIMenuLandscape::ShowAutoComplete(bool active) {
    if (!gameObject().activeInHierarchy()) return;
    if (auto* button = autoCompleteButton.get()) button->SetActive(active);
}

void UIMenuLandscape::OnAutoCompleteClick() {
    // Set before the message goes out, so its handlers already see the flag.
    if (GameManager::Instance) GameManager::Instance->isAutoComplete = true;
    if (auto* button = autoCompleteButton.get()) button->SetActive(false);
    EventManager::Instance().PostMessage(MsgType::Game_AutoComplete);
}

void UIMenuLandscape::ShowStartAnim(bool pause) {
    auto* anim = startAnim.get();
    auto* animation = anim ? anim->GetComponent<platform::Animation>() : nullptr;
    if (!animation) return;
    // Rewound in both cases: pause leaves it stopped, otherwise it plays from the beginning.
    animation->Rewind();
    if (pause) {
        animation->Stop();
    } else {
        animation->Play();
    }
}

}  // namespace Tervalo
