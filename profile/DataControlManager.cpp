/*
 * Holds the item table in memory and keeps it in step with the stored record of what the player
 * owns. Init has to run first: it loads curItemDatas, then applies the All_Data text,
 * comma-separated entries of id|True|day|count. Later gains and losses edit that text and the
 * matching rows together. Room contents are kept apart, as maps from room number to a list of ids;
 * scene objects have a copy in memory, while the CurrentDog record is read from the store each
 * time.
 */
#include "profile/DataControlManager.h"

#include <charconv>
#include <limits>
#include <optional>

#include "foundation/GameDate.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVJsonTools.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/TextFormat.h"
#include "profile/PlayerAccount.h"

namespace Tervalo {
namespace {
using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;
using Rooms = std::map<std::string, std::vector<std::string>>;

constexpr int32_t kRooms = 5;

// Every piece, empty ones included, so a rewrite gives back the text it read.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& pieces) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) text += ',';
        text += pieces[i];
    }
    return text;
}

// One piece of the stored item text, cut at its bars: id, a flag, the day it was obtained and the
// count, which is also kept as a number.
struct Entry {
    std::vector<std::string> parts;
    int32_t count = 0;
};

// An owned-item entry, or nothing for a piece every reader skips.
std::optional<Entry> ParseEntry(const std::string& piece) {
    Entry entry{Split(piece, '|')};
    // This also drops the empty pieces left by leading, trailing or doubled commas.
    if (entry.parts.size() != 4) return std::nullopt;
    const std::string& c = entry.parts[3];
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), entry.count);
    // The count must be a whole number of at least 1 with nothing after it: "3" passes; "0", "3x"
    // and a value too big for int32_t do not.
    if (ec != std::errc{} || end != c.data() + c.size() || entry.count < 1) return std::nullopt;
    return entry;
}

std::string EntryText(const Entry& entry, int32_t count) {
    return entry.parts[0] + "|" + entry.parts[1] + "|" + entry.parts[2] + "|" + std::to_string(count);
}

std::string TodayText() {
    const auto day = GameDates::Day(GameDates::Now());
    return TextFormat::Format("{0}.{1}.{2}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                              static_cast<unsigned>(day.day()));
}

Rooms EmptyRooms() {
    Rooms rooms;
    for (int32_t i = 0; i < kRooms; ++i) rooms[std::to_string(i)] = {};
    return rooms;
}

// The stored record; an unreadable one is one error line and five empty rooms, its text kept until the
// next write.
Rooms ReadRooms(std::string_view key) {
    try {
        return platform::ReadJson<Rooms>(QVPlayerPrefs::GetString(key, ""));
    } catch (const std::exception& e) {
        QVLog::Error("unreadable " + std::string(key) + ": " + e.what());
        return EmptyRooms();
    }
}

std::string StoreRooms(std::string_view key, const Rooms& rooms) {
    const std::string json = QVSdk::QVJsonTools::ToJson(rooms);
    QVPlayerPrefs::SetString(key, json);
    return json;
}

// Room -1 joins all rooms in the map's key order, which is text order; a room that is not in the
// record gives an empty list.
std::vector<std::string> RoomList(const Rooms& rooms, int32_t room) {
    if (room == -1) {
        std::vector<std::string> all;
        for (const auto& [index, ids] : rooms) all.insert(all.end(), ids.begin(), ids.end());
        return all;
    }
    auto it = rooms.find(std::to_string(room));
    return it == rooms.end() ? std::vector<std::string>{} : it->second;
}
}  // namespace

void DataControlManager::Init() {
    try {
        curItemDatas = LocalizationManager::ReadDate("DataRead");
    } catch (const std::exception& e) {
        QVLog::Error(std::string("item table DataRead: ") + e.what());
        curItemDatas.clear();
    }
    if (QVPlayerPrefs::HasKey(All_Data)) {
        const std::string text = QVPlayerPrefs::GetString(All_Data, "");
        QVLog::Debug("==tmpStr==" + text);
        for (const auto& piece : Split(text, ',')) {
            const auto entry = ParseEntry(piece);
            if (!entry) continue;
            // No break on a match: rows that share an id are all updated, and a later entry of the
            // same id overrides an earlier one.
            for (auto& item : curItemDatas) {
                if (item.sItemId != entry->parts[0]) continue;
                item.isHave = true;
                item.getTime = entry->parts[2];
                item.iCount = entry->count;
            }
        }
        // An existing record ends the work here, even an empty one, so the starting items are not
        // handed out again.
        return;
    }
    // First start: the items the table gives a new player, one each.
    const std::string today = TodayText();
    std::string text;
    for (auto& item : curItemDatas) {
        if (!item.isHave) continue;
        // Each entry ends in a comma, so two items give "a|True|day|1,b|True|day|1,"; ParseEntry
        // drops the empty last piece.
        text += item.sItemId + "|True|" + today + "|1,";
        item.iCount = 1;
        item.getTime = today;
    }
    QVPlayerPrefs::SetString(All_Data, text);
    QVLog::Debug("==data==" + text);
}

// The pointer leads into curItemDatas and is good until Init fills that list again. Where ids
// repeat, the first row is returned; null means the id is unknown.
ItemData* DataControlManager::GetItemDataFromId(std::string_view id) {
    for (auto& item : curItemDatas)
        if (item.sItemId == id) return &item;
    return nullptr;
}

bool DataControlManager::GetIsHave(std::string_view id) {
    const ItemData* item = GetItemDataFromId(id);
    return item && item->isHave;
}

// Runs through the whole table, so the last row with the id decides, unlike GetItemDataFromId; an
// unknown id gives an empty string.
std::string DataControlManager::GetCurrentIdImgage(std::string_view id) const {
    std::string image;
    for (const auto& item : curItemDatas)
        if (item.sItemId == id) image = item.sImage;
    return image;
}

std::vector<std::string> DataControlManager::GetCurrentUseType(int32_t iType) const {
    std::vector<std::string> ids;
    for (const auto& item : curItemDatas)
        if (item.type == iType) ids.push_back(item.sItemId);
    return ids;
}

std::vector<ItemData> DataControlManager::GetIsHaveFromType(int32_t iType) const {
    std::vector<ItemData> items;
    for (const auto& item : curItemDatas)
        if (item.isHave && item.type == iType) items.push_back(item);
    return items;
}

std::vector<ItemData> DataControlManager::GetAttributionType(int32_t attributionType) const {
    std::vector<ItemData> items;
    for (const auto& item : curItemDatas)
        if (item.attributionType == attributionType) items.push_back(item);
    return items;
}

std::vector<ItemData> DataControlManager::GetStoreAttributionType(int32_t attributionType) const {
    std::vector<ItemData> items;
    for (const auto& item : curItemDatas)
        if (item.attributionType == attributionType && item.isStore) items.push_back(item);
    return items;
}

// Ownership is not tested: the value all returns the whole table, and other values the rows of
// that attribution, owned or not.
std::vector<ItemData> DataControlManager::GetIsHaveAttributionType(int32_t iType) const {
    if (iType == static_cast<int32_t>(AttributionType::all)) return curItemDatas;
    return GetAttributionType(iType);
}

std::vector<std::string> DataControlManager::GetIsHaveFromAttributionType(int32_t iType) const {
    std::vector<std::string> ids;
    for (const auto& item : curItemDatas)
        if (item.isHave && item.attributionType == iType) ids.push_back(item.sItemId);
    return ids;
}

// Adds one unit of the item. An id outside the table returns false and stores nothing. Otherwise
// true means the item was new to the record, false that its count rose: "a|True|day|2" becomes
// "a|True|day|3" and the call returns false.
bool DataControlManager::SetObjGetToHave(std::string_view id) {
    ItemData* found = GetItemDataFromId(id);
    if (!found) return false;
    found->isHave = true;
    std::string text = QVPlayerPrefs::GetString(All_Data, "");
    auto pieces = Split(text, ',');
    bool listed = false;
    for (auto& piece : pieces) {
        const auto entry = ParseEntry(piece);
        if (!entry || entry->parts[0] != id) continue;
        listed = true;
        // At the largest int32_t the count stays put, since adding one would overflow.
        const int32_t count =
            entry->count == std::numeric_limits<int32_t>::max() ? entry->count : entry->count + 1;
        piece = EntryText(*entry, count);
        for (auto& item : curItemDatas) {
            if (item.sItemId != id) continue;
            item.isHave = true;
            item.getTime = entry->parts[2];
            item.iCount = count;
        }
    }
    if (listed) {
        text = Join(pieces);
    } else {
        const std::string today = TodayText();
        // The new entry brings its own comma, so an empty record becomes ",id|True|day|1"; the
        // empty first piece is skipped on reading.
        text.append(",").append(id).append("|True|").append(today).append("|1");
        for (auto& item : curItemDatas) {
            if (item.sItemId != id) continue;
            item.isHave = true;
            item.iCount = 1;
            item.getTime = today;
        }
    }
    QVPlayerPrefs::SetString(All_Data, text);
    QVLog::Debug("===SetObjGetToHave==" + text);
    return !listed;
}

bool DataControlManager::SetObjsSell(std::string_view id) {
    bool removed = false;
    return RemoveOne(id, true, removed);
}

// True only when the last unit went; a drop from 3 to 2 and an id that was not found both return
// false.
bool DataControlManager::ReduceProductCount(std::string_view id) {
    bool removed = false;
    RemoveOne(id, false, removed);
    return removed;
}

// Shared by SetObjsSell and ReduceProductCount; only sell adds coins. The removed flag is set to
// true but never reset, so callers start it at false. The result tells whether an entry matched.
bool DataControlManager::RemoveOne(std::string_view id, bool sell, bool& removed) {
    if (!QVPlayerPrefs::HasKey(All_Data)) return false;
    const std::string old = QVPlayerPrefs::GetString(All_Data, "");
    QVLog::Debug("=SetObjsSell=old=data=" + old);
    auto pieces = Split(old, ',');
    // The loop changes rows in place without moving them, so this pointer still gives the price
    // afterwards. For an unknown id the loop does not run and the text is written back as it was.
    const ItemData* item = GetItemDataFromId(id);
    bool matched = false;
    // One call takes one unit: the first entry of the id only, paid once.
    for (size_t i = 0; item && i < pieces.size(); ++i) {
        const auto entry = ParseEntry(pieces[i]);
        if (!entry || entry->parts[0] != id) continue;
        matched = true;
        // ParseEntry admits only counts from 1, so left is never below 0: 3 leaves 2, while 1
        // leaves 0 and the whole piece is erased.
        const int32_t left = entry->count - 1;
        if (left <= 0) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        } else {
            pieces[i] = EntryText(*entry, left);
        }
        for (auto& row : curItemDatas) {
            if (row.sItemId != id) continue;
            row.isHave = left > 0;
            row.getTime = entry->parts[2];
            row.iCount = left;
        }
        if (sell) PlayerAccount::Current().AddCoin(item->iSellPrice);
        break;
    }
    const std::string text = Join(pieces);
    QVLog::Debug("=SetObjsSell=data==" + text);
    QVPlayerPrefs::SetString(All_Data, text);
    return matched;
}

// Replaces the copy in memory with the stored one, or with five empty rooms, stored at once, when
// the key is missing.
void DataControlManager::LoadSceneObjs() {
    if (!QVPlayerPrefs::HasKey(PrefsKey::CurrentObjs_scene)) {
        dicAllSceneObjs = EmptyRooms();
        QVLog::Debug("==allObj==" + StoreRooms(PrefsKey::CurrentObjs_scene, dicAllSceneObjs));
    } else {
        dicAllSceneObjs = ReadRooms(PrefsKey::CurrentObjs_scene);
    }
    sceneObjsLoaded_ = true;
}

// Reads the store again on every call, unlike SetCurSceneObjs and GetSceneObjNum, which use the
// copy once it is loaded.
std::vector<std::string> DataControlManager::GetCurSceneObjs(int32_t iScene) {
    LoadSceneObjs();
    return RoomList(dicAllSceneObjs, iScene);
}

void DataControlManager::SetCurSceneObjs(const std::vector<std::string>& curSceneObjs, int32_t index) {
    if (!sceneObjsLoaded_) LoadSceneObjs();
    auto it = dicAllSceneObjs.find(std::to_string(index));
    // A room without a key in the record is ignored, so this cannot add rooms.
    if (it == dicAllSceneObjs.end()) return;
    it->second = curSceneObjs;
    StoreRooms(PrefsKey::CurrentObjs_scene, dicAllSceneObjs);
}

int32_t DataControlManager::GetSceneObjNum(int32_t index) {
    if (!sceneObjsLoaded_) LoadSceneObjs();
    auto it = dicAllSceneObjs.find(std::to_string(index));
    return it == dicAllSceneObjs.end() ? 0 : static_cast<int32_t>(it->second.size());
}

std::vector<std::string> DataControlManager::GetCurrentDog(int32_t curScene) {
    if (!QVPlayerPrefs::HasKey(PrefsKey::CurrentDog)) {
        StoreRooms(PrefsKey::CurrentDog, EmptyRooms());
        return {};
    }
    return RoomList(ReadRooms(PrefsKey::CurrentDog), curScene);
}

void DataControlManager::SetCurrnetDog(int32_t curScene, const std::string& SDog) {
    Rooms dogs = QVPlayerPrefs::HasKey(PrefsKey::CurrentDog) ? ReadRooms(PrefsKey::CurrentDog) : Rooms{};
    // Replaces the room's whole list with this one entry, making the room if needed. On a fresh
    // store room 2 is then the only key, and RoomList answers empty for the others.
    dogs[std::to_string(curScene)] = {SDog};
    QVLog::Debug(StoreRooms(PrefsKey::CurrentDog, dogs));
}

int32_t DataControlManager::GetCurrentScene() {
    if (!QVPlayerPrefs::HasKey(PrefsKey::CurrentScene)) {
        QVPlayerPrefs::SetInt(PrefsKey::CurrentScene, 0);
        return 0;
    }
    const int32_t room = QVPlayerPrefs::GetInt(PrefsKey::CurrentScene, 0);
    // A stored value outside 0 to 4 reads as room 0: 7 gives 0, and the stored 7 stays until the
    // next SetCurrentScene.
    return room >= 0 && room < kRooms ? room : 0;
}

void DataControlManager::SetCurrentScene(int32_t curScene) {
    QVPlayerPrefs::SetInt(PrefsKey::CurrentScene, curScene);
}

}  // namespace Tervalo
