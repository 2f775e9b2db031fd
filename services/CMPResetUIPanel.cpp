/*
 * Fills one layout's handles from its template, then ties its toggle and three buttons to
 * analytics and the consent manager. The handles must be filled before Init runs, since it reads
 * them to attach its listeners. The button clicks all end in Answer, while the toggle passes its
 * choice on at once, whichever button follows.
 */
#include "services/CMPResetUIPanel.h"

#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "services/CMPMgr.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void CMPResetUIPanel::RegisterTemplateType() {
    platform::ComponentRegistry::Register<CMPResetUIPanel>(
        "CMPResetUIPanel",
        [](CMPResetUIPanel& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("btnClose", c.btnClose);
            f.Obj("btnConsent", c.btnConsent);
            f.Obj("btnClose2", c.btnClose2);
            f.Comp("txtTitle", c.txtTitle);
            f.Comp("txtContent", c.txtContent);
            f.Comp("txtBtn", c.txtBtn);
            f.Comp("txtNoYet", c.txtNoYet);
            f.Comp("txtDontShow", c.txtDontShow);
            f.Comp("toggleDontShow", c.toggleDontShow);
            // Only the fitter is marked optional, so code that uses this handle must expect it to
            // be empty.
            f.Comp("fitter", c.fitter, TemplateRefs::Optional);
        });
}

void CMPResetUIPanel::Init(std::function<void()> hideCallback) {
    hide_ = std::move(hideCallback);
    if (auto* toggle = toggleDontShow.get()) {
        // The toggle says "don't show" and the manager holds "can show", so the value is negated
        // both ways: ticking it logs the event name ending in "True" and passes false to the
        // manager.
        toggle->SetIsOnWithoutNotify(!CMPMgr::Instance().IsCanShowResetUI());
        toggle->onValueChanged.AddListener([](bool on) {
            MyGameAnalytics::LogEvent(std::string("CMP_Intro_DontShowAgain") + (on ? "True" : "False"));
            CMPMgr::Instance().SetCanShowReset(!on);
        });
    }
    HandleTools::BindClick(btnClose.get(), *this, &CMPResetUIPanel::OnCloseClick);
    HandleTools::BindClick(btnClose2.get(), *this, &CMPResetUIPanel::OnNotYetClick);
    HandleTools::BindClick(btnConsent.get(), *this, &CMPResetUIPanel::OnConsentClick);
}

void CMPResetUIPanel::ShowUI() {
    gameObject().SetActive(true);
}

void CMPResetUIPanel::HideUI() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void CMPResetUIPanel::Answer(const char* event, bool again) {
    MyGameAnalytics::LogEvent(event);
    CMPMgr::Instance().SetResetConsent(again);
    HideUI();
    // Runs last, so the callback finds the answer given and the layout already inactive.
    if (hide_) hide_();
}

}  // namespace Tervalo
