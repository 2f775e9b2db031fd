/*
 * Builds the grid of card backs and turns a tap on one into the player's stored choice. Awake
 * loads the item template and creates the items, each of which reports its id back to
 * OnItemSelected. That method stores the choice, tells the rest of the game and moves the
 * selection frame. RefreshUIData later updates locks, marks and badges on the existing items,
 * relying on their list order to match the saved ownership list.
 */
#include "gamescene/cardskin/UICardBackStyle.h"

#include "cardtable/GameSaveHelper.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "gamescene/cardskin/CardSkinItems.h"
#include "gamescene/cardskin/UICardBackStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Image.h"
#include "profile/SettingManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
constexpr int kBackCount = 9;

// A back beyond the end of the saved list counts as not owned, as does any entry other than "1".
bool Owned(const std::vector<std::string>& owned, size_t i) {
    return i < owned.size() && owned[i] == "1";
}

// The badge may be just part of an id: "BG-03" would match "Card-Back-BG-03". The empty check is
// needed because an empty string is found in every id.
bool Badged(const std::string& id, const std::string& badge) {
    return !badge.empty() && id.find(badge) != std::string::npos;
}
}  // namespace

void UICardBackStyle::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardBackStyle>(
        "UICardBackStyle",
        [](UICardBackStyle& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
        });
}

void UICardBackStyle::Awake() {
    itemObj = platform::Template::Load(kItemTemplate);
    LoadItems();
}

void UICardBackStyle::LoadItems() {
    auto* grid = gridTrans.get();
    // Without a grid or a template no item is made, and the empty list makes RefreshUIData return
    // at once.
    if (!grid || !itemObj) return;
    const auto owned = GameSaveHelper::GetCardBackHave();
    const std::string inUse = SettingManager::GetCardBackInUse(0);
    const std::string badge = QVSdk::QVPlayerPrefs::GetString(PrefsKey::CardBack_red);
    for (int i = 0; i < kBackCount; ++i) {
        const std::string id = SettingManager::GetCardBackStyleId(i);
        auto* item = CardSkinItems::Make<UICardBackStyleItem>(*itemObj, grid, id, *this);
        // A back whose item cannot be made is left out, which leaves the list short of kBackCount
        // and turns later refreshes off.
        if (!item) continue;
        if (auto* image = item->bgImage.get()) image->SetSprite(SpriteAtlasTools::GetSprite(kAtlas, id));
        item->SetCardMask(!Owned(owned, static_cast<size_t>(i)));
        item->SetRed(Badged(id, badge));
        item->SetUse(id == inUse);
        itemDict.emplace_back(id, item->handleAs<UICardBackStyleItem>());
    }
    // This reads the masks set in the loop, so it has to follow it. With backs 0 and 4 owned the
    // grid shows 0, 4, 1, 2, 3, 5, 6, 7, 8, while itemDict keeps the order 0 to 8.
    CardSkinItems::MoveMaskedToEnd(itemDict);
    currentSelectedId = inUse;
    UpdateItemSelected(inUse);
}

void UICardBackStyle::RefreshUIData() {
    // The loop uses the position in the list as the index into the ownership list, which holds
    // only when no back was left out.
    if (itemDict.empty() || itemDict.size() != static_cast<size_t>(kBackCount)) return;
    const auto owned = GameSaveHelper::GetCardBackHave();
    // The in-use mark keeps to the back the cards show, so a chosen back stays marked.
    const std::string inUse = SettingManager::GetCardBackInUse(0);
    const std::string badge = QVSdk::QVPlayerPrefs::GetString(PrefsKey::CardBack_red);
    for (size_t i = 0; i < itemDict.size(); ++i) {
        auto* item = itemDict[i].second.get();
        if (!item) continue;
        item->SetCardMask(!Owned(owned, i));
        item->SetUse(item->id == inUse);
        item->SetRed(Badged(item->id, badge));
    }
    CardSkinItems::MoveMaskedToEnd(itemDict);
}

void UICardBackStyle::OnItemSelected(const std::string& id) {
    if (id == currentSelectedId) return;
    currentSelectedId = id;
    // The choice is stored before the message is posted, so a listener that reads the setting
    // finds the new back.
    SettingManager::Instance().SetCardBackStyleId(id);
    EventManager::Instance().PostMessage(MsgType::Game_CardBackStyleChange);
    MyGameAnalytics::LogEvent("Setting_CardBack" + id);
    UpdateItemSelected(id);
    if (auto* item = ItemOf(id)) item->SetRed(false);
    QVSdk::QVPlayerPrefs::SetString(PrefsKey::CardBack_red, "");
    // Posted after the stored badge has been written, so listeners that read it see the new value.
    EventManager::Instance().PostMessage(MsgType::New_Store_Red);
}

void UICardBackStyle::UpdateItemSelected(const std::string& id) {
    CardSkinItems::SelectOnly(itemDict, id);
}

// Returns null for an id that is not in the list or whose item has gone.
UICardBackStyleItem* UICardBackStyle::ItemOf(const std::string& id) const {
    return CardSkinItems::Find(itemDict, id);
}

}  // namespace Tervalo
