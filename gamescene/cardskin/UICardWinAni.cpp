/*
 * Fills a grid with one item per win animation and keeps the choice in step with SettingManager.
 * Awake loads the item template and builds the items; RefreshUIData later updates their masks and
 * in-use marks without building them again. A new choice goes through OnItemSelected, which saves
 * it, logs it, moves the selection and clears the badge.
 */
#include "gamescene/cardskin/UICardWinAni.h"

#include "cardtable/GameSaveHelper.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/TemplateRefs.h"
#include "gamescene/cardskin/CardSkinItems.h"
#include "gamescene/cardskin/UICardWinAniItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "profile/RedManager.h"
#include "profile/SettingManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UICardWinAni::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardWinAni>(
        "UICardWinAni", [](UICardWinAni& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
        });
}

// The order is tied to saved data: owned flags and the badge refer to an animation by its position
// here, so a new id belongs at the end. The list is static, so the returned reference stays valid.
const std::vector<std::string>& UICardWinAni::WinAniList() {
    static const std::vector<std::string> list{"card_win_ani1", "card_win_ani2", "card_win_ani3",
                                               "card_win_ani4"};
    return list;
}

void UICardWinAni::Awake() {
    // LoadItems returns without building anything while itemObj is null, so the template comes
    // first.
    itemObj = platform::Template::Load(kItemTemplate);
    LoadItems();
}

void UICardWinAni::LoadItems() {
    auto* grid = gridTrans.get();
    if (!grid || !itemObj) return;
    const auto owned = GameSaveHelper::GetCardWinAniHave();
    const std::string inUse = SettingManager::Instance().GetCardWinAni();
    // The star box stores the list position of the won animation.
    const int badge = RedManager::GetCardWinAniRedIndex();
    const auto& list = WinAniList();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& id = list[i];
        auto* item = CardSkinItems::Make<UICardWinAniItem>(*itemObj, grid, id, *this);
        if (!item) continue;
        item->listIndex = static_cast<int>(i);
        if (auto* image = item->bgImage.get()) image->SetSprite(platform::Sprite::Load(kPictureFolder + id));
        // A missing flag counts as not owned: with the flags 1 and 0 stored, the first item is
        // open and the second, third and fourth are masked.
        item->SetCardMask(!(i < owned.size() && owned[i] == "1"));
        item->SetRed(badge == static_cast<int>(i));
        item->SetUse(id == inUse);
        itemDict.emplace_back(id, item->handleAs<UICardWinAniItem>());
    }
    CardSkinItems::MoveMaskedToEnd(itemDict);
    currentSelectedId = inUse;
    UpdateItemSelected(inUse);
}

void UICardWinAni::RefreshUIData() {
    const auto& list = WinAniList();
    // Leaves the grid alone if it was not built or some item could not be made.
    if (itemDict.empty() || itemDict.size() != list.size()) return;
    const auto owned = GameSaveHelper::GetCardWinAniHave();
    const std::string inUse = SettingManager::Instance().GetCardWinAni();
    for (size_t i = 0; i < itemDict.size(); ++i) {
        auto* item = itemDict[i].second.get();
        if (!item) continue;
        item->SetCardMask(!(i < owned.size() && owned[i] == "1"));
        item->SetUse(item->id == inUse);
    }
    CardSkinItems::MoveMaskedToEnd(itemDict);
}

void UICardWinAni::OnItemSelected(const std::string& id) {
    // A repeated tap on the chosen animation is neither saved nor logged again. LoadItems sets
    // currentSelectedId to the stored choice, so this holds from the first tap.
    if (id == currentSelectedId) return;
    currentSelectedId = id;
    SettingManager::Instance().SetCardWinAni(id);
    MyGameAnalytics::LogEvent("Setting_ShipWinAnim" + id);
    UpdateItemSelected(id);
    if (auto* item = ItemOf(id)) item->SetRed(false);
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, -1);
}

void UICardWinAni::UpdateItemSelected(const std::string& id) {
    CardSkinItems::SelectOnly(itemDict, id);
}

UICardWinAniItem* UICardWinAni::ItemOf(const std::string& id) const {
    return CardSkinItems::Find(itemDict, id);
}

}  // namespace Tervalo
