#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The key-value preference store: per key one 32-bit integer, 32-bit decimal or text.
// Writes stay in memory until Flush. A flush writes a temporary file, syncs it and renames it over the old
// one, so a crash leaves either the old or the new contents. An unreadable file is moved aside, the store
// starts empty, and one error line says so; a readable file with unreadable entries keeps the rest, a copy
// of the file as found is kept beside it, and one error line names the entries. A refused write keeps
// everything in memory and the store dirty, so the next flush tries again; the first failure of a run is one
// error line.
class PrefStore {
public:
    static PrefStore& Instance();

    // Opens the store file (creating nothing until the first flush). Replaces what was in memory. A path that
    // is there but no regular file (a folder, a named pipe, a device) is refused with one error line: false,
    // the store empty and bound to no file, so nothing is ever written there.
    bool Open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    bool HasKey(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file if anything changed; false when the write failed.
    bool Flush();
    bool dirty() const { return dirty_; }
    // Whether the latest write that was tried failed (what is in memory is not on disk).
    bool lastFlushFailed() const { return lastFlushFailed_; }
    // Whether any write of this run failed.
    bool anyFlushFailed() const { return anyFlushFailed_; }
    // Where the file found unreadable at the last Open, whole or in some entries, was kept; empty when it was
    // read whole (or absent).
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }
    // The keys whose entries could not be read at the last Open while the rest could; empty when the file was
    // read whole or not at all.
    const std::vector<std::string>& setAsideKeys() const { return setAsideKeys_; }
    // Forgets everything in memory and the file binding (tests).
    void Reset();

private:
    using Value = std::variant<int32_t, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
    bool WriteFile();
    void ReadFile();
    std::filesystem::path file_;
    std::filesystem::path damagedCopy_;
    std::vector<std::string> setAsideKeys_;
    std::string writeError_;
    bool dirty_ = false;
    bool lastFlushFailed_ = false;
    bool anyFlushFailed_ = false;
};

}  // namespace platform
