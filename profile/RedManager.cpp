#include "profile/RedManager.h"

#include <algorithm>
#include <charconv>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/DataControlManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

bool RedManager::IsCardFrontRed() {
    return QVPlayerPrefs::GetInt(PrefsKey::CardFront_red, -1) != -1;
}

bool RedManager::IsCardBackRed() {
    return !QVPlayerPrefs::GetString(PrefsKey::CardBack_red).empty();
}

bool RedManager::IsCardWinAniRed() {
    return GetCardWinAniRedIndex() != -1;
}

int RedManager::GetCardWinAniRedIndex() {
    const int index = QVPlayerPrefs::GetInt(PrefsKey::CardWinAni_red, -1);
    return index >= 0 && index < kWinAniCount ? index : -1;
}

namespace {

std::vector<std::string> List(std::string_view key) {
    const std::string text = QVPlayerPrefs::GetString(key);
    if (text.empty()) return {};
    return QVPlayerPrefs::SaveToUse(text);
}

bool Listed(std::string_view key, std::string_view id) {
    const auto items = List(key);
    return std::find(items.begin(), items.end(), id) != items.end();
}

void RemoveFirst(std::string_view key, std::string_view id) {
    auto items = List(key);
    const auto at = std::find(items.begin(), items.end(), id);
    if (at == items.end()) return;
    items.erase(at);
    QVPlayerPrefs::SaveString(key, QVPlayerPrefs::UseToSave(items));
    EventManager::Instance().PostMessage(MsgType::NewGetItem);
    EventManager::Instance().PostMessage(MsgType::New_Store_Red);
}

// "room3" stays, "2" becomes "room3"; a text that is neither names no room.
std::string RoomName(std::string_view index) {
    if (index.find("room") != std::string_view::npos) return std::string(index);
    int n = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    if (index.empty() || ec != std::errc() || end != index.data() + index.size()) return {};
    return "room" + std::to_string(n + 1);
}

}  // namespace

bool RedManager::isStoreHaveRedPoint() {
    return !QVPlayerPrefs::GetString(PrefsKey::StoreNewGetItem).empty();
}

bool RedManager::isMapHaveRedPoint() {
    return !QVPlayerPrefs::GetString(PrefsKey::MapNewGetItem).empty();
}

bool RedManager::isHaveRoomNewUnlock() {
    return !QVPlayerPrefs::GetString(PrefsKey::RoomNewGetItem).empty();
}

bool RedManager::isMapNewUnlock(std::string_view id) {
    return Listed(PrefsKey::MapNewGetItem, id);
}

bool RedManager::isRoomNewUnlock(std::string_view index) {
    const std::string name = RoomName(index);
    return !name.empty() && Listed(PrefsKey::RoomNewGetItem, name);
}

std::vector<std::string> RedManager::GetMapRedPointIDS(int attributionType) {
    std::vector<std::string> ids;
    auto& table = DataControlManager::Instance();
    for (auto& id : List(PrefsKey::MapNewGetItem))
        if (const ItemData* item = table.GetItemDataFromId(id);
            item && item->attributionType == attributionType)
            ids.push_back(std::move(id));
    return ids;
}

void RedManager::AddMapGetItemID(std::string_view id) {
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::MapGetItemID);
    QVSdk::QVLog::Error("==AddMapGetItemID==" + std::string(id) + "==" + stored);
    if (id == "-1") return;
    if (stored.empty() || stored == "-1") {
        QVPlayerPrefs::SaveString(PrefsKey::MapGetItemID, id);
        return;
    }
    if (Listed(PrefsKey::MapGetItemID, id)) return;
    QVPlayerPrefs::SaveString(PrefsKey::MapGetItemID, stored + "," + std::string(id));
}

void RedManager::DeleMapNewUnlock(std::string_view id) {
    RemoveFirst(PrefsKey::MapNewGetItem, id);
}

void RedManager::DeleRoomNewUnlock(std::string_view index) {
    const std::string name = RoomName(index);
    if (!name.empty()) RemoveFirst(PrefsKey::RoomNewGetItem, name);
}

}  // namespace Tervalo
