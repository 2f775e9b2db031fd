/*
 * Ties a tile to a style number and keeps its look in step with the player's data. Init stores the
 * number, sets the picture and binds the tap; Refresh reads ownership and the style in use and
 * switches the tile's parts. Init has to run first, because Refresh and BtnClick both work from
 * the itemIndex it stores.
 */
#include "petrooms/UITobrinCardStyleItem.h"

#include "cardtable/Card.h"
#include "foundation/HandleTools.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/DogGameDataManager.h"
#include "profile/SettingManager.h"

namespace Tervalo {

void UITobrinCardStyleItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinCardStyleItem>(
        kTypeName,
        [](UITobrinCardStyleItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("Btn", c.Btn);
            f.Obj("SelectGo", c.SelectGo);
            f.Comp("BgImage", c.BgImage);
            f.Obj("LockBgGo", c.LockBgGo);
        });
}

void UITobrinCardStyleItem::Init(int style) {
    itemIndex = style;
    if (auto* back = BgImage.get())
        back->SetSprite(SpriteAtlasTools::GetSprite(Card::GetCardBackSpriteAtlasName(style),
                                                    SettingManager::GetCardBackStyleId(style)));
    HandleTools::BindClick(Btn.get(), *this, &UITobrinCardStyleItem::BtnClick);
}

void UITobrinCardStyleItem::Refresh() {
    const bool owned =
        DogGameDataManager::Instance().tobrinSettingDataController.GetCardStyleState(itemIndex) == 1;
    HandleTools::SetObjectActive(BgImage, owned);
    HandleTools::SetActive(LockBgGo, !owned);
    HandleTools::SetActive(SelectGo, owned && SettingManager::Instance().GetCardFrontStyleId() == itemIndex);
    // BtnClick does not check ownership itself; this flag is what limits the tap to owned styles.
    if (auto* button = QVSdk::UIButtonTools::ButtonOf(Btn.get())) button->interactable = owned;
}

void UITobrinCardStyleItem::BtnClick() {
    // The preview casts this back to exactly UITobrinShowCardStyleData; data of another type would
    // make it start at style 0.
    uiData.Index = itemIndex;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UITobrinShowCardStyle>(uiData);
}

}  // namespace Tervalo
