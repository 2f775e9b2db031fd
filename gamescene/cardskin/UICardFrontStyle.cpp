/*
 * Builds the grid of card-front styles and turns a tap on a complete style into the player's
 * stored choice. Awake loads the item template and creates one item per style, numbered from 0,
 * with the number as text serving as its id. OnItemSelected turns that id back into a number,
 * checks the cards owned, then stores and announces the style. RefreshUIData updates the locks,
 * counts and in-use marks of the existing items.
 */
#include "gamescene/cardskin/UICardFrontStyle.h"

#include <charconv>

#include "cardtable/GameSaveHelper.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/TemplateRefs.h"
#include "gamescene/cardskin/CardSkinItems.h"
#include "gamescene/cardskin/UICardFrontStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "profile/SettingManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
const std::vector<int>& OwnedOf(const std::vector<std::vector<int>>& owned, size_t i) {
    // Static, so the reference returned for a style beyond the saved list stays valid; such a
    // style has no cards.
    static const std::vector<int> none;
    return i < owned.size() ? owned[i] : none;
}
}  // namespace

void UICardFrontStyle::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardFrontStyle>(
        "UICardFrontStyle",
        [](UICardFrontStyle& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
        });
}

void UICardFrontStyle::Awake() {
    itemObj = platform::Template::Load(kItemTemplate);
    LoadItems();
}

void UICardFrontStyle::LoadItems() {
    auto* grid = gridTrans.get();
    if (!grid || !itemObj) return;
    const auto owned = GameSaveHelper::GetCardFrontStyleHaveCount();
    const int inUse = SettingManager::Instance().GetCardFrontStyleId();
    // The default of -1 matches no style, so nothing is badged when the key was never stored.
    const int badge = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::CardFront_red, -1);
    for (int s = 0; s < kStyleCount; ++s) {
        auto* item = CardSkinItems::Make<UICardFrontStyleItem>(*itemObj, grid, std::to_string(s), *this);
        if (!item) continue;
        item->SetStyle(s);
        const auto& cards = OwnedOf(owned, static_cast<size_t>(s));
        // The lock depends on owning no card at all. A style with 10 cards is shown unlocked with
        // its count, yet OnItemSelected still refuses it.
        item->SetLock(cards.empty());
        item->SetNum(cards);
        item->SetUse(inUse == s);
        item->SetRed(badge == s);
        itemDict.emplace_back(s, item->handleAs<UICardFrontStyleItem>());
    }
    // A style in use outside 0 to 4 matches no item id, so no item gets the selection.
    currentSelectedId = std::to_string(inUse);
    UpdateItemSelected(currentSelectedId);
}

void UICardFrontStyle::RefreshUIData() {
    // The position in the list stands for the style number below, so a list with a missing item is
    // not refreshed.
    if (itemDict.empty() || itemDict.size() != static_cast<size_t>(kStyleCount)) return;
    const auto owned = GameSaveHelper::GetCardFrontStyleHaveCount();
    const int inUse = SettingManager::Instance().GetCardFrontStyleId();
    for (size_t i = 0; i < itemDict.size(); ++i) {
        auto* item = itemDict[i].second.get();
        if (!item) continue;
        const auto& cards = OwnedOf(owned, i);
        item->SetLock(cards.empty());
        item->SetNum(cards);
        item->SetUse(inUse == static_cast<int>(i));
    }
}

void UICardFrontStyle::OnItemSelected(const std::string& id) {
    if (id == currentSelectedId) return;
    currentSelectedId = id;
    int style = 0;
    // The whole id must be a number: "3" gives 3, while "3x" stops before the end and stores
    // nothing.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), style);
    if (error == std::errc() && end == id.data() + id.size() &&
        style != SettingManager::Instance().GetCardFrontStyleId()) {
        // An incomplete style leaves before anything is stored and before the selection moves, so
        // with 51 cards the frame stays where it was.
        if (auto* item = ItemOf(style); item && item->lisCards.size() < UICardFrontStyleItem::kDeck) return;
        // Stored before the message goes out, so listeners that read the setting get the new
        // style.
        SettingManager::Instance().SetCardFrontStyleId(style);
        EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
        MyGameAnalytics::LogEvent("Setting_CardFront" + id);
    }
    UpdateItemSelected(id);
}

void UICardFrontStyle::UpdateItemSelected(const std::string& id) {
    CardSkinItems::SelectOnly(itemDict, id);
}

// Returns null when no item has that style number.
UICardFrontStyleItem* UICardFrontStyle::ItemOf(int style) const {
    return CardSkinItems::Find(itemDict, style);
}

}  // namespace Tervalo
