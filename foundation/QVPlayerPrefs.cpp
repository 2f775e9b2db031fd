/*
 * Puts typed values, booleans and comma-joined lists into the platform's preference store and
 * reads them back. Scalars pass almost straight through, while lists are turned into one string by
 * a join and split pair. The Set methods leave flushing to the caller; the Save methods and the
 * text-list edits end in Save(). All state lives in the store's single instance, so nothing is
 * cached here.
 */
#include "foundation/QVPlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/prefs/PrefStore.h"

namespace QVSdk {
namespace {
platform::PrefStore& Store() {
    return platform::PrefStore::Instance();
}

// Shared last step of AddToUse and DeleToUse: the whole list is rewritten as one string and then
// flushed, so the stored text never holds a partial edit.
void StoreList(std::string_view key, std::span<const std::string> items) {
    Store().SetString(key, QVPlayerPrefs::UseToSave(items));
    QVPlayerPrefs::Save();
}
}  // namespace

void QVPlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
void QVPlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void QVPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void QVPlayerPrefs::SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}
int32_t QVPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float QVPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string QVPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool QVPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default goes through the same 1 or 0 encoding, so one comparison serves both stored and
    // absent keys. A stored 2 reads as false.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void QVPlayerPrefs::SaveInt(std::string_view key, int32_t value) {
    SetInt(key, value);
    Save();
}
void QVPlayerPrefs::SaveBool(std::string_view key, bool value) {
    SetBool(key, value);
    Save();
}
void QVPlayerPrefs::SaveString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
}
void QVPlayerPrefs::Save() {
    // A refused write keeps the data in memory for the next save; the store reports it (the log once, the
    // player through the game's notice, the exit code), so a caller goes on as if the write had happened.
    Store().Flush();
}

bool QVPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void QVPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void QVPlayerPrefs::DeleAllData() {
    Store().DeleteAll();
}

std::vector<std::string> QVPlayerPrefs::SaveToUse(std::string_view saveString) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = saveString.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is always an item, even when it is empty. So "a,,b"
            // gives "a", "" and "b", "a," gives "a" and "", and the empty text gives one empty
            // item.
            items.emplace_back(saveString.substr(start));
            return items;
        }
        items.emplace_back(saveString.substr(start, comma - start));
        start = comma + 1;
    }
}

// Inverse of SaveToUse for items without a comma; an item "a,b" comes back as two. An empty list
// and a list of one empty item both become the empty text.
std::string QVPlayerPrefs::UseToSave(std::span<const std::string> useableString) {
    std::string out;
    for (size_t i = 0; i < useableString.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += useableString[i];
    }
    return out;
}

std::vector<std::string> QVPlayerPrefs::AddToUse(std::string_view key, std::span<const std::string> strs,
                                                 std::string_view saveString) {
    std::vector<std::string> items(strs.begin(), strs.end());
    items.emplace_back(saveString);
    StoreList(key, items);
    return items;
}

// The other two DeleToUse forms end here. The caller's list is changed in place and the returned
// vector is a separate copy of it.
std::vector<std::string> QVPlayerPrefs::DeleToUse(std::string_view key, std::vector<std::string>& list,
                                                  std::string_view saveString) {
    auto it = std::find(list.begin(), list.end(), saveString);
    if (it != list.end()) list.erase(it);
    StoreList(key, list);
    return list;
}

std::vector<std::string> QVPlayerPrefs::DeleToUse(std::string_view key, std::span<const std::string> strs,
                                                  std::string_view saveString) {
    std::vector<std::string> items(strs.begin(), strs.end());
    // items is a non-const vector, so overload resolution picks the in-place form. Passing a span
    // here would make this method call itself without end.
    return DeleToUse(key, items, saveString);
}

std::vector<std::string> QVPlayerPrefs::DeleToUse(std::string_view key, std::string_view listText,
                                                  std::string_view saveString) {
    std::vector<std::string> items = SaveToUse(listText);
    return DeleToUse(key, items, saveString);
}

std::vector<int> QVPlayerPrefs::SaveStringToInts(std::string_view saveString) {
    std::vector<int> ints;
    // This test must come before the split, because SaveToUse turns the empty text into one empty
    // item, which the check below would reject.
    if (saveString.empty()) return ints;
    for (const std::string& item : SaveToUse(saveString)) {
        const char* first = item.data();
        const char* last = item.data() + item.size();
        int value = 0;
        auto [end, ec] = std::from_chars(first, last, value);
        // ec catches an item without leading digits and one too large for int; end != last catches
        // trailing characters such as "12x". from_chars skips no blanks and takes no plus sign, so
        // "1, 2" throws at " 2".
        if (ec != std::errc{} || end != last || first == last)
            throw std::invalid_argument("not a decimal integer in list: \"" + item + "\"");
        ints.push_back(value);
    }
    return ints;
}

std::string QVPlayerPrefs::IntsToSaveString(std::span<const int> ints) {
    std::string out;
    for (size_t i = 0; i < ints.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += std::to_string(ints[i]);
    }
    return out;
}

std::optional<std::vector<int>> QVPlayerPrefs::GetInts(std::string_view key) {
    // Separates a key that was never stored from one holding the empty list, since both would
    // otherwise read as empty text.
    if (!Store().HasKey(key)) return std::nullopt;
    return SaveStringToInts(Store().GetString(key));
}

void QVPlayerPrefs::SetInts(std::string_view key, std::span<const int> ints) {
    // Changes memory only, unlike the text-list methods; the caller must call Save() for the
    // numbers to reach the disk.
    Store().SetString(key, IntsToSaveString(ints));
}

}  // namespace QVSdk
