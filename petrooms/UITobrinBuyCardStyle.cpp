/*
 * Builds the purchase list from the price table and keeps the coin text current. Init makes one
 * tile for each row that passes the style check, and Refresh later hands over to the tiles, which
 * hide themselves once owned. The balance is written on Refresh and again on each coin change,
 * through a listener that lives from Init to OnDestroy.
 */
#include "petrooms/UITobrinBuyCardStyle.h"

#include "foundation/HandleTools.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "profile/TobrinConst.h"

namespace Tervalo {

void UITobrinBuyCardStyle::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinBuyCardStyle>(
        kViewName,
        [](UITobrinBuyCardStyle& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("CloseBtn", c.CloseBtn);
            f.Obj("CloseBtn1", c.CloseBtn1);
            f.Comp("CoinTxt", c.CoinTxt);
            f.Obj("Parent", c.Parent);
            // A template without this key keeps the default tile path.
            c.tilePrefab = j.value("tilePrefab", c.tilePrefab);
        });
}

void UITobrinBuyCardStyle::Init() {
    UIView::Init();
    HandleTools::BindClick(CloseBtn.get(), *this, &UITobrinBuyCardStyle::CloseBtnClick);
    HandleTools::BindClick(CloseBtn1.get(), *this, &UITobrinBuyCardStyle::CloseBtnClick);
    // The listener holds a handle instead of a plain pointer, so a call that comes after the view
    // is gone finds nothing and returns.
    coinListener_ = PlayerAccount::changeUpdateCoin.AddListener([self = handleAs<UITobrinBuyCardStyle>()] {
        if (auto* s = self.get()) s->RefreshCoin();
    });
    for (const auto& row :
         DogGameDataManager::Instance().tobrinSettingDataController.DogCardStyleUnlockCoinDatas) {
        // A row must sell one of the styles 1 to 8: buying any other took the coins and owned nothing.
        const int32_t style = row.iD + 1;
        // Ids 0 to 7 pass as styles 1 to 8; id 8 would be style 9, so it is logged and skipped
        // while later rows still get their tiles.
        if (style < 1 || style >= TobrinConst::MaxStyleFont) {
            QVSdk::QVLog::Error(
                TextFormat::Format("UITobrinBuyCardStyle: the price row id:{0} desc:{1} "
                                   "requireCoinNumber:{2} sells no style of the shop",
                                   row.iD, row.desc, row.requireCoinNumber));
            continue;
        }
        auto made = QVSdk::ScreenTemplates::Instantiate(tilePrefab, Parent.get());
        auto* tile = made.object ? made.object->GetComponent<UITobrinBuyCardStyleItem>() : nullptr;
        if (!tile) {
            QVSdk::QVLog::Error("UITobrinBuyCardStyle: cannot make the tile " + tilePrefab);
            // All rows use the same template, so the loop stops here instead of logging the same
            // failure again; tiles already made stay.
            break;
        }
        // The tile needs its row before any Refresh, because its style number is worked out from
        // it.
        tile->Init(row);
        uITobrinBuyCardStyleItems.push_back(tile->handleAs<UITobrinBuyCardStyleItem>());
    }
}

void UITobrinBuyCardStyle::OnDestroy() {
    PlayerAccount::changeUpdateCoin.RemoveListener(coinListener_);
    UIView::OnDestroy();
}

void UITobrinBuyCardStyle::Layout() {
    auto* grid = Parent ? Parent->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // Two columns held upright, four across held sideways.
    grid->constraintCount = isLandscape ? 4 : 2;
    // Without spacing, two upright columns take 2 x 460 = 920 units and four sideways take 4 x 420
    // = 1680.
    grid->cellSize = isLandscape ? platform::Vec2{420, 360} : platform::Vec2{460, 380};
}

void UITobrinBuyCardStyle::Refresh() {
    UIView::Refresh();
    RefreshCoin();
    for (auto& tile : uITobrinBuyCardStyleItems)
        if (auto* t = tile.get()) t->Refresh();
}

void UITobrinBuyCardStyle::RefreshCoin() {
    HandleTools::SetText(CoinTxt, TextFormat::Format("{0}", PlayerAccount::Current().iCoin));
}

void UITobrinBuyCardStyle::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

}  // namespace Tervalo
