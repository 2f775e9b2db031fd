/*
 * Handles the choices of a stuck player. The OK button posts the magic message and keeps the deal,
 * the close controls just hide, and new game leaves the deal, through the lost-food warning if
 * there is food. Both ways of leaving end in NewGameAction, which picks the message by deal mode.
 */
#include "gamescene/dialogs/UIRetry.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/dialogs/InGameDialogSteps.h"
#include "gamescene/scene/DealModeEvents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {

using Steps = InGameDialogSteps;

void UIRetry::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIRetry>(
        UIRetry::kViewName, [](UIRetry& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("newGameBtn", c.newGameBtn);
            f.Obj("okBtn", c.okBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIRetry::Show() {
    ++shownCount;
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIRetry>();
}

void UIRetry::Init() {
    UIDialog::Init();
    for (auto* close : {closeBtn.get(), closeBtn1.get()})
        QVSdk::UIButtonTools::AddClick(close, [this] { OnCancelBtnClick(); });
    QVSdk::UIButtonTools::AddClick(newGameBtn.get(), [this] { OnNewGameBtnClick(); });
    QVSdk::UIButtonTools::AddClick(okBtn.get(), [this] { OKBtnClick(); });
}

void UIRetry::Refresh() {
    // The fail event is tied to Refresh, not to Show, so it is logged for each refresh and not for
    // a request that found no screen manager.
    DealModeEvents::Log("Classic_fail", "Challenge_daily1_fail", "Challenge_daily3_fail");
    Steps::PlayDog(dogSpine.get(), "B_shock");
    if (auto* ok = okBtn.get()) ok->SetActive(true);
}

void UIRetry::OnCancelBtnClick() {
    Steps::ButtonSound();
    Hide();
}

void UIRetry::OKBtnClick() {
    // The wand's effect is left to whoever listens for this message; the dialog itself changes
    // nothing on the table.
    EventManager::Instance().PostMessage(MsgType::UI_Menu_GamingUseMagicEvent);
    Hide();
}

void UIRetry::OnNewGameBtnClick() {
    Steps::ButtonSound();
    if (Steps::DealHasFood())
        Steps::Warn(uiQuitData, [this] { NewGameAction(); });
    else
        NewGameAction();
}

// A daily deal posts the replay message and a classic one the new-game message; the top bar is
// refreshed after either. When this comes from the warning, the deal's food is still counted here,
// because the warning resets it only after its action returns.
void UIRetry::NewGameAction() {
    if (DealModeEvents::IsDaily())
        OnReplayGame();
    else
        OnNewGame();
    Steps::PostTopBarRefresh();
}

void UIRetry::OnReplayGame() {
    Steps::ButtonSound();
    Steps::StartNextDeal(*this, MsgType::UI_Menu_Replay);
}

void UIRetry::OnNewGame() {
    Steps::ButtonSound();
    Steps::StartNextDeal(*this, MsgType::UI_Menu_NewGame);
}

}  // namespace Tervalo
