#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QVSdk {

// The game's only door to the preference store. Adds the game's encodings (booleans as 1 and 0, lists joined
// with ",") and makes the flushing rule explicit: Set forms change memory only, Save forms, Save(), AddToUse
// and DeleToUse write the store to disk at once. A flush the host refuses leaves the data in memory and dirty
// for the next save (platform::PrefStore::lastFlushFailed tells).
class QVPlayerPrefs {
public:
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // True only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SaveInt(std::string_view key, int32_t value);
    static void SaveBool(std::string_view key, bool value);
    static void SaveString(std::string_view key, std::string_view value);
    static void Save();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleAllData();

    // Text lists: items joined with ",", no escaping; empty items stay.
    static std::vector<std::string> SaveToUse(std::string_view saveString);
    static std::string UseToSave(std::span<const std::string> useableString);
    // strs followed by saveString, stored under key and flushed; no duplicate test.
    static std::vector<std::string> AddToUse(std::string_view key, std::span<const std::string> strs,
                                             std::string_view saveString);
    static std::vector<std::string> AddToUse(std::string_view key, std::initializer_list<std::string> strs,
                                             std::string_view saveString) {
        return AddToUse(key, std::span<const std::string>(strs.begin(), strs.size()), saveString);
    }
    // Removes the first item equal to saveString (if any), stores the rest under key and flushes, matching
    // or not. The list form edits the caller's list itself; the text form splits the stored text first.
    static std::vector<std::string> DeleToUse(std::string_view key, std::span<const std::string> strs,
                                              std::string_view saveString);
    static std::vector<std::string> DeleToUse(std::string_view key, std::vector<std::string>& list,
                                              std::string_view saveString);
    static std::vector<std::string> DeleToUse(std::string_view key, std::string_view listText,
                                              std::string_view saveString);
    // A braced list of items is an array, never the text form (whose view would take two literals as a
    // range of characters).
    static std::vector<std::string> DeleToUse(std::string_view key, std::initializer_list<std::string> strs,
                                              std::string_view saveString) {
        return DeleToUse(key, std::span<const std::string>(strs.begin(), strs.size()), saveString);
    }

    // Integer lists. An item that is not a decimal integer throws std::invalid_argument. The empty text is
    // the empty list, so SetInts(key, {}) reads back as an empty list.
    static std::vector<int> SaveStringToInts(std::string_view saveString);
    static std::string IntsToSaveString(std::span<const int> ints);
    // Nothing for an absent key.
    static std::optional<std::vector<int>> GetInts(std::string_view key);
    static void SetInts(std::string_view key, std::span<const int> ints);
};

}  // namespace QVSdk
