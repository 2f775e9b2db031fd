/*
 * Offers a fixed sum of coins for watching a rewarded video. Init binds three close objects to one
 * handler and the ok button to another, and Refresh replays the dog's animation and sets the text.
 * OkBtnClick starts the video and hands over a static callback, which adds the coins and saves
 * them. As the view hides in the same tap, the payout runs apart from the dialog and uses none of
 * its handles.
 */
#include "petrooms/UITobrinNotEnoughGold.h"

#include "foundation/ArtNumbers.h"
#include "foundation/HandleTools.h"
#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIMessageBox.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

void UITobrinNotEnoughGold::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinNotEnoughGold>(
        kViewName,
        [](UITobrinNotEnoughGold& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Obj("closeBtn2", c.closeBtn2);
            f.Obj("okBtn", c.okBtn);
            f.Comp("dogSpine", c.dogSpine);
            f.Comp("contentText", c.contentText);
            f.Comp("artNumber", c.artNumber);
        });
}

void UITobrinNotEnoughGold::Init() {
    UIView::Init();
    HandleTools::BindClick(closeBtn.get(), *this, &UITobrinNotEnoughGold::CloseBtnClick);
    HandleTools::BindClick(closeBtn1.get(), *this, &UITobrinNotEnoughGold::CloseBtnClick);
    HandleTools::BindClick(closeBtn2.get(), *this, &UITobrinNotEnoughGold::CloseBtnClick);
    HandleTools::BindClick(okBtn.get(), *this, &UITobrinNotEnoughGold::OkBtnClick);
    if (auto* digits = artNumber.get()) {
        digits->Init();
        // Written out by hand, while the text and the payout use kRewardCoins; a new reward has to
        // be changed in both places.
        digits->SetText("x200");
    }
}

void UITobrinNotEnoughGold::Refresh() {
    UIView::Refresh();
    // Starts over at each Refresh and plays through once, as looping is off.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogAnimation, false);
    HandleTools::SetText(
        contentText, LocalizationManager::Localize("tobrin_Watch the AD and earn gold coins.", kRewardCoins));
}

void UITobrinNotEnoughGold::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UITobrinNotEnoughGold::OkBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // With no video ready the player gets a message box and no coins; the dialog closes on both
    // paths.
    if (GameAdHelper::IsRewardVideoReady())
        GameAdHelper::ShowRewardVideo(&UITobrinNotEnoughGold::HintFromAdRewardVideoCallback);
    else
        UIMessageBox::Show(I18NManager::Instance().Localize("popup_novideo"), nullptr);
    Hide();
}

void UITobrinNotEnoughGold::HintFromAdRewardVideoCallback() {
    // The purchase list's balance follows through the coin-changed signal; the coins reach the disk now.
    PlayerAccount::Current().AddCoin(kRewardCoins);
    // Must follow AddCoin, or the save would hold the old balance.
    DogGameDataManager::Instance().FlushSave(false);
}

}  // namespace Tervalo
