/*
 * Builds the ladder's rows once from the level table, then redraws rows, bars and the next prize
 * from the food progress on each Refresh. Init has to come first, since it sets the progress
 * pointer that Fill reads and makes the rows that Fill asks to redraw. A row that pays its prize
 * calls Refresh on this screen, so a claim and a fresh show take the same path. The level bar sits
 * in its own holder, which FollowScroll keeps beside the rows.
 */
#include "petrooms/UIDogFoodCollection.h"

#include <algorithm>

#include "foundation/HandleTools.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIManager.h"
#include "petrooms/UIDogFoodCollectionHelp.h"
#include "petrooms/UIDogFoodCollectionScrollItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"

namespace Tervalo {
namespace {
using HandleTools::SetActive;
using HandleTools::SetText;
}  // namespace

void UIDogFoodCollection::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The screen's name stands for the whole group: once it is known, the row and the help page
    // are not registered again either.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIDogFoodCollection>(
        kViewName, [](UIDogFoodCollection& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            // A template that names no row prefab keeps the default path.
            c.rowPrefab = j.value("rowPrefab", c.rowPrefab);
            f.Obj("itemParent", c.itemParent);
            f.Obj("levelSliderParentRt", c.levelSliderParentRt);
            f.Comp("itemScrollRect", c.itemScrollRect);
            f.Comp("dogLvelSlider", c.dogLvelSlider);
            f.Comp("currentDogNumberSlider", c.currentDogNumberSlider);
            f.Comp("currentDogNumberSliderTxt", c.currentDogNumberSliderTxt);
            f.Objs("propertyTypeGos", c.propertyTypeGos);
            f.Comp("propertyNumberTxt", c.propertyNumberTxt);
            f.Comp("scrollRect", c.scrollRect);
        });
    UIDogFoodCollectionScrollItem::RegisterTemplateType();
    PetHelpPage::RegisterType<UIDogFoodCollectionHelp>(UIDogFoodCollectionHelp::kViewName);
}

float UIDogFoodCollection::ScrollPosition(int32_t unlocked, int32_t levels) {
    if (levels <= 0) return 1;
    // For 5 of 20 this is 1 - (0.25 - 0.05) = 0.8, and for 20 of 20 it is 0.05. For 0 of 20 it is
    // 1.05, which the clamp brings back to 1. The casts matter: whole-number division would give 0
    // for each count below the last.
    const float position = 1.0f - (static_cast<float>(unlocked) / static_cast<float>(levels) - 0.05f);
    return std::clamp(position, 0.0f, 1.0f);
}

float UIDogFoodCollection::LevelBarValue(int32_t unlocked, int32_t levels) {
    const float value = static_cast<float>(unlocked);
    // With 20 levels, 5 unlocked gives 5.5, while 0 and 20 stay whole: nothing is reached yet, or
    // there is no later row to point toward.
    return unlocked > 0 && unlocked < levels ? value + 0.5f : value;
}

void UIDogFoodCollection::Init() {
    UIViewLeftToRightInAnim::Init();
    // Borrowed from the data manager, not owned; Fill does nothing while it is null.
    food_ = &DogGameDataManager::Instance().tobrinFoodDataController;
    const auto& table = food_->DogFoodLevelConfigDatas;
    for (size_t i = 0; i < table.size(); ++i) {
        auto made = QVSdk::ScreenTemplates::Instantiate(rowPrefab, itemParent.get());
        auto* row = made.object ? made.object->GetComponent<UIDogFoodCollectionScrollItem>() : nullptr;
        if (!row) {
            QVSdk::QVLog::Error("UIDogFoodCollection: cannot make the row " + rowPrefab);
            // One failure ends the loop, and the setup below goes on with the rows made so far.
            break;
        }
        made.object->SetName(TextFormat::Format("UIDogFoodCollectionScrollItem_{0}", i));
        made.object->SetActive(true);
        row->Init(table[i]);
        uIDogFoodCollectionScrollItems.push_back(row->handleAs<UIDogFoodCollectionScrollItem>());
    }
    // One unit of the bar is one level, so LevelBarValue needs no scaling. The floor of 1 keeps
    // the range from collapsing when the table is empty.
    if (auto* bar = dogLvelSlider.get())
        bar->SetRange(0, static_cast<float>(std::max<size_t>(table.size(), 1)));
    // The layout is forced now because the holder copies the parent's size in the next step, and
    // that size should already count the new rows.
    if (auto* parent = itemParent.get()) platform::LayoutGroup::RebuildImmediate(*parent);
    if (auto* holder = levelSliderParentRt.get(); holder && itemParent.get())
        platform::RectTransform::Of(*holder).SetSizeDelta(
            platform::RectTransform::Of(*itemParent).sizeDelta());
    HandleTools::BindClick(closeBtn.get(), *this, &UIDogFoodCollection::CloseBtnClick);
    HandleTools::BindClick(closeBtn1.get(), *this, &UIDogFoodCollection::CloseBtnClick);
    // The listener keeps a handle instead of this, so a scroll event that comes after the screen
    // is gone does nothing.
    if (auto* scroll = itemScrollRect.get())
        scroll->onValueChanged.AddListener([self = handleAs<UIDogFoodCollection>()](platform::Vec2) {
            if (auto* s = self.get()) s->FollowScroll();
        });
}

void UIDogFoodCollection::FollowScroll() {
    auto* holder = levelSliderParentRt.get();
    auto* rows = itemParent.get();
    if (!holder || !rows) return;
    // The position is copied as it stands, so the two stay side by side as long as the template
    // anchors them alike.
    platform::RectTransform::Of(*holder).SetAnchoredPosition(
        platform::RectTransform::Of(*rows).anchoredPosition());
}

void UIDogFoodCollection::Layout() {
    auto* panel = uiPanel.get();
    auto* header = panel ? panel->Find("Header") : nullptr;
    auto* list = panel ? panel->Find("List") : nullptr;
    if (!header || !list) return;
    constexpr float kTopBar = 124, kHeaderHeight = 330, kHeaderWidth = 640;
    auto& h = platform::RectTransform::Of(*header);
    auto& l = platform::RectTransform::Of(*list);
    if (isLandscape) {
        // These anchors span the panel's height at its left edge, so the height given below is
        // relative to the panel: -144, with the top 124 down, leaves 20 free at the bottom.
        h.SetAnchorMin({0, 0});
        h.SetAnchorMax({0, 1});
        h.SetPivot({0, 1});
        h.SetAnchoredPosition({20, -kTopBar});
        h.SetSizeDelta({kHeaderWidth, -kTopBar - 20});
        // The header ends at 20 + 640 = 660, and 680 leaves a gap of 20. Only the list's offsets
        // are set, so its anchors stay as the template has them.
        l.SetOffsetMin({kHeaderWidth + 40, 20});
        l.SetOffsetMax({-20, -kTopBar - 10});
    } else {
        h.SetAnchorMin({0, 1});
        h.SetAnchorMax({1, 1});
        h.SetPivot({0.5f, 1});
        h.SetAnchoredPosition({0, -kTopBar});
        h.SetSizeDelta({-40, kHeaderHeight});
        l.SetOffsetMin({20, 20});
        // The header runs from 124 to 454 below the top, so -474 starts the list 20 beneath it.
        l.SetOffsetMax({-20, -kTopBar - kHeaderHeight - 20});
    }
}

void UIDogFoodCollection::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    Fill();
    // Set, not flushed: the next save of the store keeps it.
    if (!QVSdk::QVPlayerPrefs::GetBool(PrefsKey::TobrinFoodData_IsShowedUIDogFoodCollection, false)) {
        if (auto* ui = QVSdk::UIManager::Instance()) ui->Show(UIDogFoodCollectionHelp::kViewName);
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::TobrinFoodData_IsShowedUIDogFoodCollection, true);
    }
}

void UIDogFoodCollection::Fill() {
    if (!food_) return;
    const int32_t unlocked = food_->GetDogFoodUnlockLv();
    const int32_t levels = food_->GetDogFoodLevelConfigDataCount();
    if (auto* bar = dogLvelSlider.get()) bar->SetValue(LevelBarValue(unlocked, levels));

    // An empty table has no next level: the food bar stands at 0 of 0.
    const int32_t need = food_->GetCurLevelDogFoodNumber();
    const int32_t have = food_->GetPlayerDogFoodNumber();
    if (auto* bar = currentDogNumberSlider.get()) {
        bar->SetRange(0, static_cast<float>(std::max(need, 1)));
        bar->SetValue(need > 0 ? static_cast<float>(have) : 0);
    }
    SetText(currentDogNumberSliderTxt, TextFormat::Format("{0}/{1}", have, need));

    for (auto& row : uIDogFoodCollectionScrollItems)
        if (auto* r = row.get()) r->SetState();

    // A null row is allowed for below: it leaves the icons off and the count empty.
    const DogFoodLevelConfigData* next = food_->GetLevelDogFoodLevelConfigData(unlocked + 1);
    bool prizeShown = false;
    for (size_t k = 0; k < propertyTypeGos.size(); ++k) {
        const bool on = next && static_cast<int32_t>(k) == next->rewardType;
        SetActive(propertyTypeGos[k], on);
        // True only if next is set and its kind has an icon here, which is why the count below can
        // read next without another check. A kind beyond the list shows no count.
        prizeShown = prizeShown || on;
    }
    SetText(propertyNumberTxt, prizeShown ? TextFormat::Format("x{0}", next->rewardNumber) : std::string());

    if (auto* scroll = scrollRect.get()) {
        // Stopped first, so that leftover scroll speed does not carry the list away from the
        // position set next.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(ScrollPosition(unlocked, levels));
    }
    // Called directly, so the level bar lines up even if setting the position raised no scroll
    // event.
    FollowScroll();
}

void UIDogFoodCollection::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

}  // namespace Tervalo
