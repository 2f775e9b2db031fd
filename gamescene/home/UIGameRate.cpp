/*
 * Drives the rating dialog from its showing to the player's answer. Both button handlers end in
 * Hide, which is where the rate state is recorded, so a close that comes from other code records
 * it too. The showing and the two answers log separate events.
 */
#include "gamescene/home/UIGameRate.h"

#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "services/MyGameAnalytics.h"
#include "services/RateManager.h"

namespace Tervalo {

void UIGameRate::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIGameRate>(
        UIGameRate::kViewName,
        [](UIGameRate& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("okBtn", c.okBtn);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIGameRate::Init() {
    UIView::Init();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(okBtn.get(), [this] { OKBtnClick(); });
}

void UIGameRate::Refresh() {
    UIView::Refresh();
    MyGameAnalytics::LogEvent("comment_popup");
    if (auto* dog = dogSpine.get()) {
        dog->SetAnimation(0, "B_hello", false);
        // Queued behind the one-shot hello on the same track 0, so the looping idle takes over
        // when the greeting ends.
        dog->AddAnimation(0, "idle", true, 0);
    }
}

void UIGameRate::Hide() {
    UIView::Hide();
    RateManager::Instance().SetRateState();
}

void UIGameRate::CloseBtnClick() {
    Hide();
    MyGameAnalytics::LogEvent("comment_cancel");
}

void UIGameRate::OKBtnClick() {
    RateManager::Instance().ShowRate("");
    Hide();
    MyGameAnalytics::LogEvent("comment_sure");
}

}  // namespace Tervalo
