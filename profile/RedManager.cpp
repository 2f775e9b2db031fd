/*
 * Answers badge questions and applies badge changes directly on comma-joined texts in the
 * preference store, with no copy kept between calls. The public methods mostly pick a key and hand
 * over to shared helpers: HasBadge and Listed for tests, Filtered for id lists, AddOnce for adds
 * and RemoveFirst for removals. Room queries and removals first turn an index into a room id
 * through RoomId, while room adds take the id as it is. A map add also feeds the separate list of
 * items seen on the map.
 */
#include "profile/RedManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "profile/DataControlManager.h"
#include "profile/PlayerManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {

// Marks an empty MapGetItemID list, so it can never be stored there as an id of its own.
constexpr std::string_view kNoneSeen = "-1";

// The empty text is handled before the split because the split keeps empty items and would
// otherwise yield one empty id.
std::vector<std::string> ReadList(std::string_view key) {
    const std::string text = QVPlayerPrefs::GetString(key);
    if (text.empty()) return {};
    return QVPlayerPrefs::SaveToUse(text);
}

bool HasBadge(std::string_view key) {
    return !QVPlayerPrefs::GetString(key).empty();
}

// Compares whole ids, so looking for "1" does not match a stored "12"; a plain text search would.
bool Listed(std::string_view key, std::string_view id) {
    const auto list = ReadList(key);
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Store(std::string_view key, const std::vector<std::string>& list) {
    QVPlayerPrefs::SaveString(key, QVPlayerPrefs::UseToSave(list));
}

// An id that would split into other ids once joined is never stored.
bool Acceptable(std::string_view id, std::string_view place) {
    // An id "a,b" would read back as the two ids "a" and "b", and neither a lookup nor a removal
    // of "a,b" would find it.
    if (!id.empty() && id.find(',') == std::string_view::npos) return true;
    platform::HostLog::Error("RedManager: refused to add the id '" + std::string(id) + "' to " +
                             std::string(place) + ": an id must be non-empty and hold no ','");
    return false;
}

// Adds the id unless it is listed; true when it was added.
bool AddOnce(std::string_view key, std::string_view id) {
    // A refused id and an already listed one both return false, so a caller can treat true as
    // "newly listed".
    if (!Acceptable(id, key)) return false;
    auto list = ReadList(key);
    if (std::find(list.begin(), list.end(), id) != list.end()) {
        // Nothing is written for a duplicate, but earlier unflushed preference changes are still
        // flushed.
        QVPlayerPrefs::Save();
        return false;
    }
    list.emplace_back(id);
    Store(key, list);
    return true;
}

// Removes the first copy; the two badge messages follow only a removal.
bool RemoveFirst(std::string_view key, std::string_view id) {
    // Removing "a" from "a,b,a" leaves "b,a", so an id listed twice keeps its badge until a second
    // removal.
    auto list = ReadList(key);
    const auto at = std::find(list.begin(), list.end(), id);
    if (at == list.end()) return false;
    list.erase(at);
    // Stored before the messages are posted, so a handler that asks again reads the shortened
    // list.
    Store(key, list);
    EventManager::Instance().PostMessage(MsgType::NewGetItem);
    EventManager::Instance().PostMessage(MsgType::New_Store_Red);
    return true;
}

// "room3" stays as it is; a room index n is "room" + (n + 1); anything else is no room.
std::optional<std::string> RoomId(std::string_view index) {
    // Any text containing "room" passes unchanged, without a check of the number after it.
    if (index.find("room") != std::string_view::npos) return std::string(index);
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    // The whole text must be a number: "2" becomes "room3", while "2a", an empty text or a number
    // beyond 32 bits gives no room.
    if (index.empty() || ec != std::errc{} || end != index.data() + index.size()) return std::nullopt;
    // Widened to 64 bits so that adding 1 to the largest index cannot overflow.
    return "room" + std::to_string(int64_t{n} + 1);
}

// Type 0 keeps every id when allForZero, else only items of that exact type; ids without a row go.
std::vector<std::string> Filtered(std::string_view key, int type, bool allForZero) {
    auto list = ReadList(key);
    // Returns before any item lookup, so in this case ids without an item row are kept too.
    if (allForZero && type == static_cast<int>(AttributionType::all)) return list;
    auto& items = DataControlManager::Instance();
    // Works on the copy that was read; the stored list keeps the ids dropped here.
    std::erase_if(list, [&](const std::string& id) {
        const ItemData* item = items.GetItemDataFromId(id);
        return !item || item->attributionType != type;
    });
    return list;
}

}  // namespace

bool RedManager::isHaveBagRedPoint() {
    return HasBadge(PrefsKey::BagNewGetItem);
}

bool RedManager::isStoreHaveRedPoint() {
    return HasBadge(PrefsKey::StoreNewGetItem);
}

bool RedManager::isMapHaveRedPoint() {
    return HasBadge(PrefsKey::MapNewGetItem);
}

bool RedManager::isHaveRoomNewUnlock() {
    return HasBadge(PrefsKey::RoomNewGetItem);
}

bool RedManager::isBagNewUnlock(std::string_view id) {
    return Listed(PrefsKey::BagNewGetItem, id);
}

bool RedManager::isStoreNewUnlock(std::string_view id) {
    for (const std::string& item : ReadList(PrefsKey::StoreNewGetItem)) {
        platform::HostLog::Error(item + "==" + std::string(id));
        if (item == id) return true;
    }
    return false;
}

bool RedManager::isMapNewUnlock(std::string_view id) {
    return Listed(PrefsKey::MapNewGetItem, id);
}

bool RedManager::isRoomNewUnlock(std::string_view index) {
    const auto room = RoomId(index);
    // The test for a value comes first, since a text that is no room must not be dereferenced.
    return room && Listed(PrefsKey::RoomNewGetItem, *room);
}

std::vector<std::string> RedManager::GetBagRedPointIDS(int type) {
    // The bag alone passes true: its type 0 means everything, while the store and map calls match
    // type 0 like any other type.
    return Filtered(PrefsKey::BagNewGetItem, type, true);
}

std::vector<std::string> RedManager::GetStoreRedPointIDS(int type) {
    return Filtered(PrefsKey::StoreNewGetItem, type, false);
}

std::vector<std::string> RedManager::GetMapRedPointIDS(int type) {
    return Filtered(PrefsKey::MapNewGetItem, type, false);
}

bool RedManager::isHavePetRedPoint() {
    return !GetBagRedPointIDS(static_cast<int>(AttributionType::pet)).empty();
}

bool RedManager::ishavegetCardFront_red() {
    // A missing key reads as -1, so style 0 counts as a badge.
    return QVPlayerPrefs::GetInt(PrefsKey::CardFront_red, -1) != -1;
}

bool RedManager::ishavegetCardBack_red() {
    return HasBadge(PrefsKey::CardBack_red);
}

bool RedManager::ishavegetCardWinAni_red() {
    return GetCardWinAniRedIndex() != -1;
}

int RedManager::GetCardWinAniRedIndex() {
    const int index = QVPlayerPrefs::GetInt(PrefsKey::CardWinAni_red, -1);
    // A stored position such as 7 reads as -1, which keeps ishavegetCardWinAni_red and callers
    // that index by position in agreement.
    return index >= 0 && index < kWinAniCount ? index : -1;
}

bool RedManager::isHaveGetCard() {
    return ishavegetCardFront_red() || ishavegetCardBack_red() || ishavegetCardWinAni_red();
}

bool RedManager::ChallengeRedTrueOrfalse() {
    // The date is taken once, so the whole loop tests the same month even if midnight passes
    // meanwhile.
    const auto today = GameDates::Numbers(GameDates::Now());
    DataDaily& daily = PlayerManager::Instance().GetDataDaily();
    const int days = GameDates::DaysInMonth(today.year, today.month);
    for (int day = 1; day <= days; ++day) {
        // The last argument is the draw mode, one or three. Counts of 1 and 1 add up to the 2
        // needed below; a day solved in one mode gives 1 and is passed over.
        const int solved = daily.GetTodayCompleteCount(today.year, today.month, day, 1) +
                           daily.GetTodayCompleteCount(today.year, today.month, day, 3);
        if (solved == 2 && !daily.GetRewardsDataIsHave(today.year, today.month, day)) return true;
    }
    return false;
}

void RedManager::AddBagNewUnlock(std::string_view id) {
    AddOnce(PrefsKey::BagNewGetItem, id);
}

void RedManager::AddStoreNewUnlock(std::string_view id) {
    AddOnce(PrefsKey::StoreNewGetItem, id);
}

void RedManager::AddMapNewUnlock(std::string_view id) {
    // An id already waiting in the new list is not recorded as seen again, because AddOnce returns
    // false for it.
    if (AddOnce(PrefsKey::MapNewGetItem, id)) AddMapGetItemID(id);
}

// The id must be the full "room3" form. A bare "2" would be stored as "2", while isRoomNewUnlock
// and DeleRoomNewUnlock look for "room3" and would miss it.
void RedManager::AddRoomNewUnlock(std::string_view id) {
    if (!Acceptable(id, PrefsKey::RoomNewGetItem)) return;
    auto list = ReadList(PrefsKey::RoomNewGetItem);
    list.emplace_back(id);
    Store(PrefsKey::RoomNewGetItem, list);
}

void RedManager::AddMapGetItemID(std::string_view id) {
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::MapGetItemID);
    platform::HostLog::Error("==AddMapGetItemID==" + std::string(id) + "==" + stored);
    if (id == kNoneSeen) return;
    if (!Acceptable(id, PrefsKey::MapGetItemID)) return;
    // The first real id replaces the marker instead of joining it; otherwise the list would become
    // "-1,id" and hold the marker as an item.
    if (stored.empty() || stored == kNoneSeen) {
        QVPlayerPrefs::SaveString(PrefsKey::MapGetItemID, id);
        return;
    }
    AddOnce(PrefsKey::MapGetItemID, id);
}

bool RedManager::DeleBagNewUnlock(std::string_view id) {
    platform::HostLog::Error("==移除红点===");
    return RemoveFirst(PrefsKey::BagNewGetItem, id);
}

void RedManager::DeleStoreNewUnlock(std::string_view id) {
    RemoveFirst(PrefsKey::StoreNewGetItem, id);
}

void RedManager::DeleMapNewUnlock(std::string_view id) {
    RemoveFirst(PrefsKey::MapNewGetItem, id);
}

void RedManager::DeleRoomNewUnlock(std::string_view index) {
    // A text that is no room changes nothing and posts no message; index "0" removes "room1".
    if (const auto room = RoomId(index)) RemoveFirst(PrefsKey::RoomNewGetItem, *room);
}

}  // namespace Tervalo
