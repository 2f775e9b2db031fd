/*
 * Shows how much food the deal would lose and lets the player confirm or back out. Init finds the
 * food counter, Refresh takes the caller's request and draws the count, and OK runs the caller's
 * action before clearing the counter.
 */
#include "gamescene/dialogs/UIQuitCardGameLostDogFood.h"

#include "foundation/ArtNumbers.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"

namespace Tervalo {

void UIQuitCardGameLostDogFood::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIQuitCardGameLostDogFood>(
        UIQuitCardGameLostDogFood::kViewName,
        [](UIQuitCardGameLostDogFood& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn0", c.closeBtn0);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Obj("cnacelBtn", c.cnacelBtn);
            f.Obj("OkBtn", c.OkBtn);
            f.Comp("dogFoodNumberTxt", c.dogFoodNumberTxt);
            f.Comp("artNumber", c.artNumber);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIQuitCardGameLostDogFood::Init() {
    // Borrowed from the data manager's singleton, so it is not freed here.
    ndfdc = &DogGameDataManager::Instance().tobrinFoodDataController;
    UIViewLeftToRightInAnim::Init();
    for (auto* close : {closeBtn0.get(), closeBtn1.get(), cnacelBtn.get()})
        QVSdk::UIButtonTools::AddClick(close, [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(OkBtn.get(), [this] { OkBtnClick(); });
    // Prepares the art digits before Refresh gives them text.
    if (auto* art = artNumber.get()) art->Init();
}

void UIQuitCardGameLostDogFood::Refresh() {
    const auto* request = std::any_cast<UIQuitCardGameLostDogFoodUIData>(&data);
    // Missing data or data of another type empties uiData, so a leave action from an earlier show
    // cannot run. The copy is the view's own.
    uiData = request ? std::optional(*request) : std::nullopt;
    // A count of 12 gives "x12", shown both as text and as art digits; before Init has set the
    // counter it is "x0".
    const std::string count = TextFormat::Format("x{0}", ndfdc ? ndfdc->GetCurrCardGameDogFoodNumber() : 0);
    if (auto* text = dogFoodNumberTxt.get()) text->SetText(count);
    if (auto* art = artNumber.get()) art->SetText(count);
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, "B_shock", false);
}

void UIQuitCardGameLostDogFood::OkBtnClick() {
    // The leave action first: it may still read the deal's food.
    if (uiData && uiData->OkAction) uiData->OkAction();
    // Runs even when no action came with the request.
    if (ndfdc) ndfdc->ResetCurrCardGameDogFoodNumber();
    Hide();
}

void UIQuitCardGameLostDogFood::CloseBtnClick() {
    Hide();
}

}  // namespace Tervalo
