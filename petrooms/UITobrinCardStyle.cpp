/*
 * Runs the card-style shop: it registers the templates of the whole shop flow, builds one tile per
 * style and opens the other screens. RegisterTemplateTypes has to run before these screens are
 * made from their templates. Init creates the tiles once, Refresh brings them and the purchase
 * button in line with what is owned, and Layout arranges both for the way the device is held. The
 * success dialog calls Refresh after a purchase, which is how a newly bought style appears here.
 */
#include "petrooms/UITobrinCardStyle.h"

#include "daily/UIEveryTask.h"
#include "foundation/HandleTools.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinBuyCardStyleHelp.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "petrooms/UITobrinBuySuccessful.h"
#include "petrooms/UITobrinBuyVerify.h"
#include "petrooms/UITobrinCardStyleItem.h"
#include "petrooms/UITobrinNotEnoughGold.h"
#include "petrooms/UITobrinShowCardStyle.h"
#include "petrooms/UITobrinShowCardStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "profile/DogGameDataManager.h"
#include "profile/TobrinConst.h"
#include "services/LogEventManager.h"

namespace Tervalo {

void UITobrinCardStyle::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The shop's own name stands for the whole group, as it is registered first and the rest
    // follow in the same call. A repeated call returns here and registers nothing twice.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UITobrinCardStyle>(
        kViewName, [](UITobrinCardStyle& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("HomeBtn", c.HomeBtn);
            f.Obj("DailyBtn", c.DailyBtn);
            f.Obj("HelpBtn", c.HelpBtn);
            f.Obj("PurchaseCardBtn", c.PurchaseCardBtn);
            f.Obj("ItemParent", c.ItemParent);
            c.tilePrefab = j.value("tilePrefab", c.tilePrefab);
        });
    UITobrinCardStyleItem::RegisterTemplateType();
    UITobrinShowCardStyle::RegisterTemplateType();
    UITobrinShowCardStyleItem::RegisterTemplateType();
    // Goes through the shared help page helper, since this class adds nothing but its view name.
    PetHelpPage::RegisterType<UITobrinBuyCardStyleHelp>(UITobrinBuyCardStyleHelp::kViewName);
    UITobrinBuyCardStyle::RegisterTemplateType();
    UITobrinBuyCardStyleItem::RegisterTemplateType();
    UITobrinBuyVerify::RegisterTemplateType();
    UITobrinBuySuccessful::RegisterTemplateType();
    UITobrinNotEnoughGold::RegisterTemplateType();
}

void UITobrinCardStyle::Init() {
    UIView::Init();
    HandleTools::BindClick(HomeBtn.get(), *this, &UITobrinCardStyle::HomeBtnClick);
    HandleTools::BindClick(DailyBtn.get(), *this, &UITobrinCardStyle::DailyBtnClick);
    HandleTools::BindClick(HelpBtn.get(), *this, &UITobrinCardStyle::HelpBtnClick);
    HandleTools::BindClick(PurchaseCardBtn.get(), *this, &UITobrinCardStyle::PurchaseCardBtnClick);
    // Starts at style 0, which the purchase list does not sell, and creates the tiles in style
    // order.
    for (int k = 0; k < TobrinConst::MaxStyleFont; ++k) {
        auto made = QVSdk::ScreenTemplates::Instantiate(tilePrefab, ItemParent.get());
        auto* tile = made.object ? made.object->GetComponent<UITobrinCardStyleItem>() : nullptr;
        if (!tile) {
            QVSdk::QVLog::Error("UITobrinCardStyle: cannot make the tile " + tilePrefab);
            // Stopping keeps each index in itemComps equal to its style; skipping one tile would
            // shift those after it.
            break;
        }
        tile->Init(k);
        itemComps.push_back(tile->handleAs<UITobrinCardStyleItem>());
    }
    // Logged from Init instead of Refresh, so refreshing after a purchase does not count as
    // another opening.
    LogEventManager::Instance().Skin_open();
}

void UITobrinCardStyle::Layout() {
    auto* grid = ItemParent ? ItemParent->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // Three by three in both holds; the tiles keep the shape of a card. Held sideways the buttons stand in
    // a column right of the tiles.
    grid->cellSize = isLandscape ? platform::Vec2{160, 205} : platform::Vec2{250, 320};
    // Upright, three tiles and two gaps make 3 x 250 + 2 x 44 = 838 wide and 3 x 320 + 2 x 40 =
    // 1040 high. Sideways it is 3 x 160 + 2 x 26 = 532 by 3 x 205 + 2 x 20 = 655.
    grid->spacing = isLandscape ? platform::Vec2{26, 20} : platform::Vec2{44, 40};
    platform::RectTransform::Of(*ItemParent)
        .SetAnchoredPosition(isLandscape ? platform::Vec2{-220, -40} : platform::Vec2{0, 10});
    // Comes after the cell size and spacing are set, so the rebuild works with the new values.
    grid->Rebuild();
    // The button bar is looked up beside the tiles, under their common parent. If it is absent,
    // the tiles keep their new layout and the buttons stay where they were.
    auto* bar = ItemParent->parent() ? ItemParent->parent()->Find("Buttons") : nullptr;
    if (!bar) return;
    auto& b = platform::RectTransform::Of(*bar);
    b.SetAnchorMin(isLandscape ? platform::Vec2{1, 0.5f} : platform::Vec2{0.5f, 0});
    // Both anchors sit on one point, so the size delta below is the bar's real size and not an
    // addition to its parent's. That point is the middle of the right edge sideways and the middle
    // of the bottom edge upright; the pivot matches it, and the offset then moves the bar inward
    // by 60 or 40.
    b.SetAnchorMax(b.anchorMin());
    b.SetPivot(isLandscape ? platform::Vec2{1, 0.5f} : platform::Vec2{0.5f, 0});
    b.SetAnchoredPosition(isLandscape ? platform::Vec2{-60, -40} : platform::Vec2{0, 40});
    b.SetSizeDelta(isLandscape ? platform::Vec2{440, 340} : platform::Vec2{940, 160});
    // The two buttons stand evenly about the bar's centre: 180 apart in a column sideways, 460
    // apart in a row upright.
    const platform::Vec2 daily = isLandscape ? platform::Vec2{0, 90} : platform::Vec2{-230, 0};
    if (auto* d = DailyBtn.get()) platform::RectTransform::Of(*d).SetAnchoredPosition(daily);
    if (auto* p = PurchaseCardBtn.get())
        platform::RectTransform::Of(*p).SetAnchoredPosition(isLandscape ? platform::Vec2{0, -90}
                                                                        : platform::Vec2{230, 0});
}

void UITobrinCardStyle::Refresh() {
    UIView::Refresh();
    for (auto& tile : itemComps)
        if (auto* t = tile.get()) t->Refresh();
    const auto& owned = DogGameDataManager::Instance().tobrinSettingDataController;
    // One style in state 0 is enough to show the purchase button. If style 8 alone is left, it
    // stays; once no style is in state 0, it goes.
    bool anyLeft = false;
    for (int k = 0; k < TobrinConst::MaxStyleFont; ++k) anyLeft = anyLeft || owned.GetCardStyleState(k) == 0;
    HandleTools::SetActive(PurchaseCardBtn, anyLeft);
}

void UITobrinCardStyle::HomeBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

// The daily screen is requested before the shop hides, unlike the help page and the purchase list,
// which open while the shop stays.
void UITobrinCardStyle::DailyBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show(UIEveryTask::kViewName);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UITobrinCardStyle::HelpBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UITobrinBuyCardStyleHelp>();
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// The shop is left showing, so the success dialog can find it and refresh its tiles once the list
// is closed.
void UITobrinCardStyle::PurchaseCardBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UITobrinBuyCardStyle>();
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

}  // namespace Tervalo
