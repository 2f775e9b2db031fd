/*
 * Shows one price row as a tile and passes that row to the confirmation dialog on a tap. Init has
 * to come before Refresh and BuyBtnClick, since both depend on the stored row. No coins are taken
 * here; the dialog does that with the row it receives.
 */
#include "petrooms/UITobrinBuyCardStyleItem.h"

#include "cardtable/Card.h"
#include "foundation/HandleTools.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIManager.h"
#include "petrooms/UITobrinShowCardStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/SettingManager.h"

namespace Tervalo {

void UITobrinBuyCardStyleItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinBuyCardStyleItem>(
        kTypeName,
        [](UITobrinBuyCardStyleItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("CardBackImg", c.CardBackImg);
            f.Comps("CardImgs", c.CardImgs);
            f.Comp("PriceTxt", c.PriceTxt);
            f.Obj("BuyBtn", c.BuyBtn);
        });
}

std::string UITobrinBuyCardStyleItem::GetTextureName(int Color, int Rank, int Style) {
    return UITobrinShowCardStyleItem::GetTextureName(Color, Rank, Style);
}

void UITobrinBuyCardStyleItem::Init(const DogCardStyleUnlockCoinData& row) {
    // Copied first because Style() reads configData: a row with iD 2 gives style 3.
    configData = row;
    const int style = Style();
    if (auto* back = CardBackImg.get())
        back->SetSprite(SpriteAtlasTools::GetSprite(Card::GetCardBackSpriteAtlasName(style),
                                                    SettingManager::GetCardBackStyleId(style)));
    // Slot i shows suit i + 1 and rank i + 10, so slot 0 is suit 1, rank 10 and slot 3 is suit 4,
    // rank 13. An empty slot is skipped without shifting the cards after it.
    for (size_t i = 0; i < CardImgs.size(); ++i) {
        auto* face = CardImgs[i].get();
        if (!face) continue;
        const int suit = static_cast<int>(i) + 1, rank = static_cast<int>(i) + 10;
        face->SetSprite(SpriteAtlasTools::GetSprite(Card::GetSpriteAtlasName(style, rank),
                                                    GetTextureName(suit, rank, style)));
    }
    HandleTools::SetText(PriceTxt, TextFormat::Format("{0}", configData.requireCoinNumber));
    HandleTools::BindClick(BuyBtn.get(), *this, &UITobrinBuyCardStyleItem::BuyBtnClick);
}

// State 1 is the value UITobrinBuyVerify stores on a purchase.
void UITobrinBuyCardStyleItem::Refresh() {
    if (DogGameDataManager::Instance().tobrinSettingDataController.GetCardStyleState(Style()) == 1)
        gameObject().SetActive(false);
}

void UITobrinBuyCardStyleItem::BuyBtnClick() {
    // The whole row travels in the request, so the dialog charges the same price that the tile
    // displays.
    uITobrinBuyVerifyData.configData = configData;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UITobrinBuyVerify>(uITobrinBuyVerifyData);
}

}  // namespace Tervalo
