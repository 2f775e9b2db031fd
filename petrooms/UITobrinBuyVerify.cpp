/*
 * Confirms a purchase and carries it out. Refresh turns the request into uiData and shows its
 * price and card back; OkBtnClick compares the balance with that price, then either opens the
 * not-enough-coins offer or takes the coins, stores the style and opens the success dialog. The
 * success dialog gets its picture and style number from here, so it needs no price row of its own.
 */
#include "petrooms/UITobrinBuyVerify.h"

#include "cardtable/Card.h"
#include "foundation/HandleTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIManager.h"
#include "petrooms/UITobrinNotEnoughGold.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "profile/SettingManager.h"
#include "services/LogEventManager.h"

namespace Tervalo {

void UITobrinBuyVerify::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinBuyVerify>(
        kViewName, [](UITobrinBuyVerify& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("CardBackImg", c.CardBackImg);
            f.Comp("PrieNumberTxt", c.PrieNumberTxt);
            f.Obj("OkBtn", c.OkBtn);
            f.Obj("CancelBtn", c.CancelBtn);
            f.Obj("CloseBtn", c.CloseBtn);
            f.Obj("CloseBtn1", c.CloseBtn1);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UITobrinBuyVerify::Init() {
    UIView::Init();
    HandleTools::BindClick(CloseBtn.get(), *this, &UITobrinBuyVerify::CloseBtnClick);
    HandleTools::BindClick(CloseBtn1.get(), *this, &UITobrinBuyVerify::CloseBtnClick);
    HandleTools::BindClick(OkBtn.get(), *this, &UITobrinBuyVerify::OkBtnClick);
    HandleTools::BindClick(CancelBtn.get(), *this, &UITobrinBuyVerify::CancelBtnClick);
    // Starts the clip for the first showing; Hide prepares it for the later ones.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogAnimation, false);
}

void UITobrinBuyVerify::Refresh() {
    UIView::Refresh();
    const auto* request = std::any_cast<UITobrinBuyVerifyData>(&data);
    // Cleared before the check, so a request of the wrong type cannot leave the previous row for
    // OkBtnClick to buy.
    uiData.reset();
    if (!request) return;
    uiData = *request;
    // Price rows count from 0 and the styles for sale from 1, so iD 0 is style 1.
    const int style = uiData->configData.iD + 1;
    HandleTools::SetText(PrieNumberTxt, TextFormat::Format("{0}", uiData->configData.requireCoinNumber));
    if (auto* back = CardBackImg.get())
        back->SetSprite(SpriteAtlasTools::GetSprite(Card::GetCardBackSpriteAtlasName(style),
                                                    SettingManager::GetCardBackStyleId(style)));
}

void UITobrinBuyVerify::Hide() {
    // The next show starts the dog from the beginning of its clip.
    if (auto* dog = dogSpine.get()) {
        // The track is emptied first, so the clip queued next has nothing to wait for and begins
        // at its start.
        dog->ClearTracks();
        dog->AddAnimation(0, kDogAnimation, false, 0);
    }
    UIView::Hide();
}

void UITobrinBuyVerify::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UITobrinBuyVerify::OkBtnClick() {
    if (!uiData) return;
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    auto* ui = QVSdk::UIManager::Instance();
    // A copy, so the steps below keep one price and one style whatever happens to uiData
    // meanwhile.
    const DogCardStyleUnlockCoinData row = uiData->configData;
    auto& account = PlayerAccount::Current();
    // A balance equal to the price is enough: 500 coins buy a 500 coin style and leave 0. With 499
    // the offer opens and this dialog stays up behind it.
    if (account.iCoin < row.requireCoinNumber) {
        if (ui) ui->Show<UITobrinNotEnoughGold>();
        return;
    }
    const int32_t style = row.iD + 1;
    // Taken before the style is stored, because the store below is what flushes; a later deduction
    // would miss that write.
    account.AddCoin(-row.requireCoinNumber);
    // Stores the ownership list and flushes, so the price and the style reach the disk together.
    DogGameDataManager::Instance().tobrinSettingDataController.SetCardStyleState(style, 1);
    auto* back = CardBackImg.get();
    // Reuses the picture already on screen; the shared pointer keeps it alive after this dialog
    // hides. Without an image the success dialog gets a null sprite.
    uITobrinBuySuccessfulData.sprite = back ? back->sprite() : nullptr;
    // The style number, not the row id: iD 4 is passed on as 5.
    uITobrinBuySuccessfulData.unlockID = style;
    if (ui) ui->Show<UITobrinBuySuccessful>(uITobrinBuySuccessfulData);
    Hide();
    LogEventManager::Instance().Skin_buy_number(style);
}

}  // namespace Tervalo
