/*
 * Runs one row of the ladder: Init draws what stays fixed, SetState draws what depends on
 * progress, and a tap pays the prize and refreshes the screen, which leads back to SetState. Init
 * has to run first, because the other two return at once without the controller pointer it sets.
 * Whether a level is locked or claimed is asked of that controller each time and not remembered in
 * the row.
 */
#include "petrooms/UIDogFoodCollectionScrollItem.h"

#include "foundation/DailyAwardStruct.h"
#include "foundation/HandleTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIManager.h"
#include "petrooms/UIDogFoodCollection.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/TobrinFoodDataController.h"

namespace Tervalo {
namespace {
using HandleTools::SetActive;
}  // namespace

void UIDogFoodCollectionScrollItem::RegisterTemplateType() {
    // There is no check for an earlier registration here; the screen's RegisterTemplateTypes makes
    // it before calling this.
    platform::ComponentRegistry::Register<UIDogFoodCollectionScrollItem>(
        kTypeName,
        [](UIDogFoodCollectionScrollItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("bgLockGO", c.bgLockGO);
            f.Obj("bgUnlockGo", c.bgUnlockGo);
            f.Obj("lockItemGo", c.lockItemGo);
            f.Obj("getedItemGo", c.getedItemGo);
            f.Obj("normalItemGo", c.normalItemGo);
            f.Obj("lockLevelGo", c.lockLevelGo);
            f.Obj("unlockLevelGo", c.unlockLevelGo);
            f.Comp("levelTxt", c.levelTxt);
            f.Comp("unlockLevelTxt", c.unlockLevelTxt);
            f.Objs("propertyGos", c.propertyGos);
            f.Obj("getBtn", c.getBtn);
        });
}

void UIDogFoodCollectionScrollItem::Init(const DogFoodLevelConfigData& row) {
    // Kept as a copy, so the row does not depend on the table staying in place.
    configData = row;
    tobrinFoodDataController = &DogGameDataManager::Instance().tobrinFoodDataController;
    HandleTools::BindClick(getBtn.get(), *this, &UIDogFoodCollectionScrollItem::GetBtnClick);
    const std::string level = TextFormat::Format("{0}", configData.lv);
    HandleTools::SetText(levelTxt, level);
    HandleTools::SetText(unlockLevelTxt, level);
    for (size_t k = 0; k < propertyGos.size(); ++k) {
        // The reward kind is an index into propertyGos: kind 2 turns on the third icon, and a kind
        // past the end leaves them all off. The count is written only to the icon that is on.
        const bool on = static_cast<int32_t>(k) == configData.rewardType;
        SetActive(propertyGos[k], on);
        if (!on) continue;
        if (auto* icon = propertyGos[k].get())
            if (auto* count = icon->Find("NumberTxt"))
                if (auto* text = count->GetComponent<platform::Text>())
                    text->SetText(TextFormat::Format("x{0}", configData.rewardNumber));
    }
}

void UIDogFoodCollectionScrollItem::SetState() {
    if (!tobrinFoodDataController) return;
    const bool locked = tobrinFoodDataController->CheckDogFoodLevelIsLock(configData.lv);
    // Because next implies locked, exactly one of the three prize marks is on: normalItemGo for
    // the next level, lockItemGo for a later one, getedItemGo for an unlocked one.
    const bool next = locked && tobrinFoodDataController->CheckLevelIsShowRewardIcon(configData.lv);
    SetActive(bgLockGO, locked);
    SetActive(bgUnlockGo, !locked);
    SetActive(lockItemGo, locked && !next);
    SetActive(normalItemGo, next);
    SetActive(getedItemGo, !locked);
    SetActive(lockLevelGo, locked);
    SetActive(unlockLevelGo, !locked);
    for (size_t k = 0; k < propertyGos.size(); ++k)
        SetActive(propertyGos[k], static_cast<int32_t>(k) == configData.rewardType);
}

void UIDogFoodCollectionScrollItem::GetBtnClick() {
    auto* food = tobrinFoodDataController;
    // The claim is recorded further down before the screen refreshes, so a second tap on the same
    // level stops at this check.
    if (!food || food->CheckDogFoodLevelIsLock(configData.lv) ||
        food->ChecDogFoodLevelIsGetReward(configData.lv))
        return;
    auto& records = DogGameDataManager::Instance();
    // Kinds past the four prizes pay nothing (AddPrize leaves them), but the level still counts as claimed.
    records.AddPrize(static_cast<AwardType>(configData.rewardType), configData.rewardNumber);
    food->SetLevelGetReward(configData.lv);
    // The prize and its claim reach the disk together, so a restart cannot pay the level again.
    records.FlushSave(false);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Comes after the claim, so the rows and bars are drawn from the new state. Without an open
    // screen the payment still stands.
    if (auto* screen = QVSdk::UIManager::GetTView<UIDogFoodCollection>()) screen->Refresh();
}

}  // namespace Tervalo
