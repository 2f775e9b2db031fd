/*
 * Closes a purchase: Refresh unpacks the request into uiData, and either button then hides the
 * dialog, closes the purchase list and refreshes the shop. OK differs in one step, putting the
 * bought style in use before it joins the close path.
 */
#include "petrooms/UITobrinBuySuccessful.h"

#include "foundation/HandleTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "petrooms/CardStyleInUse.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tervalo {

void UITobrinBuySuccessful::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinBuySuccessful>(
        kViewName,
        [](UITobrinBuySuccessful& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("CloseBtn", c.CloseBtn);
            f.Obj("OkBtn", c.OkBtn);
            f.Comp("CardBackImg", c.CardBackImg);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UITobrinBuySuccessful::Init() {
    UIView::Init();
    HandleTools::BindClick(OkBtn.get(), *this, &UITobrinBuySuccessful::OkBtnClick);
    HandleTools::BindClick(CloseBtn.get(), *this, &UITobrinBuySuccessful::CloseBtnClick);
}

void UITobrinBuySuccessful::Refresh() {
    UIView::Refresh();
    // Plays once on track 0, without looping, and starts over on each refresh.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogAnimation, false);
    // The pointer form of any_cast gives null for an empty or differently typed request instead of
    // throwing. uiData then stays empty, the back gets no sprite and OK merely closes.
    const auto* request = std::any_cast<UITobrinBuySuccessfulData>(&data);
    uiData.reset();
    if (request) uiData = *request;
    if (auto* back = CardBackImg.get()) back->SetSprite(uiData ? uiData->sprite : nullptr);
}

void UITobrinBuySuccessful::OkBtnClick() {
    // Has to precede CloseBtnClick, whose shop refresh should already see the new style in use.
    if (uiData) CardStyleInUse::Use(uiData->unlockID);
    CloseBtnClick();
}

void UITobrinBuySuccessful::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Close<UITobrinBuyCardStyle>();
    if (auto* shop = QVSdk::UIManager::GetTView<UITobrinCardStyle>()) shop->Refresh();
}

}  // namespace Tervalo
