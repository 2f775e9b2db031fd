/*
 * Builds the consent form from its template and turns the player's choice into one string for the
 * caller. Open creates the object, stores the callback and remembers the form in a single static
 * handle. Start binds the three buttons, whose handlers all end in Close, which destroys the form
 * and then answers.
 */
#include "services/sim/UISimulatedConsentForm.h"

#include "foundation/HandleTools.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/TemplateRefs.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace Tervalo {
namespace {

platform::Handle<UISimulatedConsentForm>& Shown() {
    static platform::Handle<UISimulatedConsentForm> form;
    return form;
}

}  // namespace

void UISimulatedConsentForm::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UISimulatedConsentForm>(
        "UISimulatedConsentForm",
        [](UISimulatedConsentForm& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("canvas", c.canvas);
            f.Comps("purposeToggles", c.purposeToggles);
            f.Obj("consentButton", c.consentButton);
            f.Obj("rejectButton", c.rejectButton);
            f.Obj("confirmButton", c.confirmButton);
        });
}

bool UISimulatedConsentForm::Open(Answer answer) {
    // Registered ahead of Instantiate, so the form's component type is known when the template is
    // built.
    RegisterTemplateType();
    const auto made = QVSdk::ScreenTemplates::Instantiate(kResourcePath);
    auto* form = made.object ? made.object->GetComponent<UISimulatedConsentForm>() : nullptr;
    if (!form) {
        // An object that came without the form component is removed again, so no screen is left
        // that nobody can answer.
        if (made.object) platform::World::Instance().Destroy(made.object);
        QVSdk::QVLog::Error(
            std::string("the simulated consent form cannot be shown: ") + kResourcePath +
            (made.status == QVSdk::ScreenTemplates::Status::Missing ? " is missing" : " cannot be made"));
        return false;
    }
    // Keeps the form, and the answer it still owes, alive across a scene load.
    made.object->SetDontDestroyOnLoad(true);
    form->answer_ = std::move(answer);
    if (auto* c = form->canvas.get()) c->sortingOrder = kSortingOrder;
    Shown() = form->handleAs<UISimulatedConsentForm>();
    return true;
}

UISimulatedConsentForm* UISimulatedConsentForm::Current() {
    auto* form = Shown().get();
    // closed_ is checked besides the handle, so the form counts as gone as soon as Close has run,
    // whenever its object is really removed.
    return form && !form->closed_ ? form : nullptr;
}

void UISimulatedConsentForm::Start() {
    HandleTools::BindClick(consentButton.get(), *this, &UISimulatedConsentForm::OnConsentClick);
    HandleTools::BindClick(rejectButton.get(), *this, &UISimulatedConsentForm::OnRejectClick);
    HandleTools::BindClick(confirmButton.get(), *this, &UISimulatedConsentForm::OnConfirmClick);
}

void UISimulatedConsentForm::OnConfirmClick() {
    std::string purposes;
    // A missing toggle counts as off, which keeps the string at one character per purpose: on,
    // off, on and missing give "1010".
    for (const auto& toggle : purposeToggles) purposes += toggle.get() && toggle->isOn() ? '1' : '0';
    Close(purposes);
}

void UISimulatedConsentForm::Close(const std::string& purposes) {
    // Only the first choice counts; a further click on a form already closing gives no second
    // answer.
    if (closed_) return;
    closed_ = true;
    platform::World::Instance().Destroy(&gameObject());
    // The callback is moved into a local, so it does not depend on the form's own member while it
    // runs.
    if (auto answer = std::move(answer_)) answer(purposes);
}

}  // namespace Tervalo
