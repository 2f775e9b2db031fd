/*
 * Loads typed values from a JSON file into a map, serves reads and writes from that map, and
 * writes the whole map back when asked. Open binds the path and fills the map through ReadFile;
 * the setters only change the map and raise dirty_; Flush hands over to WriteFile and lowers
 * dirty_ once the write has succeeded. Each entry is stored as an object with a type letter "t"
 * and a value "v", so that an integer, a decimal and a text come back as the type they were set
 * with.
 */
#include "platform/prefs/PrefStore.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/HostLog.h"
#include "platform/prefs/AtomicFile.h"

namespace platform {
namespace {
constexpr int kFormat = 1;

// A damaged file's parse error can quote kilobytes of it; the log line keeps a short start.
std::string Excerpt(std::string text, size_t limit = 160) {
    if (text.size() <= limit) return text;
    // Step back over UTF-8 continuation bytes (10xxxxxx), so that the cut does not split a
    // character: with a two-byte character at 159 and 160, the cut moves from 160 to 159 and
    // leaves it out whole.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

// Throws on a missing field, a wrong JSON type or an unknown letter; ReadFile catches this entry
// by entry.
std::variant<int32_t, float, std::string> ReadEntry(const nlohmann::json& entry) {
    const std::string type = entry.at("t").get<std::string>();
    if (type == "i") return entry.at("v").get<int32_t>();
    if (type == "f") return entry.at("v").get<float>();
    if (type == "s") return entry.at("v").get<std::string>();
    throw std::runtime_error("unknown value type \"" + type + "\"");
}

// Where an unreadable store, or a copy of one with unreadable entries, is kept.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
    auto aside = file;
    aside += ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    return aside;
}

const char* KindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "something else";
    }
}

}  // namespace

PrefStore& PrefStore::Instance() {
    static PrefStore store;
    return store;
}

bool PrefStore::Open(const std::filesystem::path& file) {
    // Unsaved changes are dropped here, so flush before opening another store. The two
    // flush-failure flags stay as they are, since they cover the whole run.
    values_.clear();
    dirty_ = false;
    file_ = file;
    damagedCopy_.clear();
    setAsideKeys_.clear();
    std::error_code ec;
    const auto type = std::filesystem::status(file_, ec).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        return true;
    // Reading a named pipe or a device waits or never ends, and a flush could never rename over a folder.
    if (type != std::filesystem::file_type::regular) {
        // Without a path Flush returns early and reports success, while reads and writes go on in
        // memory.
        file_.clear();
        HostLog::Error("The preference store " + file.string() + " is " + KindOf(type) +
                       ", not a file; the game cannot keep progress there (move it away and start again)");
        return false;
    }
    // Open still returns true for a damaged file; damagedCopy() and setAsideKeys() carry what was
    // found.
    ReadFile();
    return true;
}

void PrefStore::ReadFile() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string unreadable;  // "key: why" of each entry set aside
    try {
        auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object() || doc.value("format", 0) != kFormat || !doc.contains("values") ||
            !doc.at("values").is_object())
            throw std::runtime_error("not a preference file");
        for (auto& [key, entry] : doc.at("values").items()) {
            try {
                // The right side is evaluated first, so when ReadEntry throws, no default value is
                // left in the map under this key and HasKey stays false for it.
                values_[key] = ReadEntry(entry);
            } catch (const std::exception& e) {
                setAsideKeys_.push_back(key);
                unreadable += (unreadable.empty() ? "" : ", ") + key + ": " + e.what();
            }
        }
    } catch (const std::exception& e) {
        values_.clear();
        setAsideKeys_.clear();
        const auto aside = DamagedName(file_);
        std::error_code ec;
        // Moving the file away keeps the next flush from replacing it. dirty_ stays false here, so
        // no new store file is written until something is changed.
        std::filesystem::rename(file_, aside, ec);
        if (!ec) damagedCopy_ = aside;
        HostLog::Error("Preference store " + file_.string() + " is unreadable (" + Excerpt(e.what()) +
                       "); starting from defaults, " +
                       (ec ? "the damaged file could not be moved aside: " + ec.message()
                           : "damaged file kept as " + aside.string()));
        return;
    }
    if (setAsideKeys_.empty()) return;
    // One bad entry costs that entry only; the file as found stays beside the store for whoever wants it.
    const auto aside = DamagedName(file_);
    std::error_code ec;
    // A copy, not a rename: the store file must stay in place, since it holds the good entries on
    // disk until the next flush.
    std::filesystem::copy_file(file_, aside, ec);
    if (!ec) damagedCopy_ = aside;
    // The next flush writes the store without them, so the next start does not set them aside again.
    dirty_ = true;
    HostLog::Error("Preference store " + file_.string() + ": " + std::to_string(setAsideKeys_.size()) +
                   (setAsideKeys_.size() == 1 ? " entry is" : " entries are") + " unreadable (" +
                   Excerpt(unreadable) + "); the rest is read, " +
                   (ec ? "the file as found could not be copied aside: " + ec.message()
                       : "the file as found kept as " + aside.string()));
}

bool PrefStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int32_t PrefStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // The stored type must match: after SetFloat, GetInt on the same key gives the fallback, not a
    // converted number.
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    // Replaces whatever type the key held before, and the store becomes dirty even when the value
    // is the same.
    values_[std::string(key)] = value;
    dirty_ = true;
}
void PrefStore::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    dirty_ = true;
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    dirty_ = true;
}
void PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key does not make the store dirty, so it causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}
void PrefStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool PrefStore::Flush() {
    if (!dirty_ || file_.empty()) return true;
    const bool ok = WriteFile();
    // Only the first failure of a run is logged, but each recovery is: failure, failure, success,
    // failure gives an error line, nothing, a "saved again" line, nothing.
    if (ok && lastFlushFailed_) HostLog::Log("Preference store: " + file_.string() + " is saved again");
    if (!ok && !anyFlushFailed_)
        HostLog::Error("Progress cannot be saved: " + writeError_ +
                       "; the game goes on and tries again at each save");
    // Updated after the log lines above, which need the state from before this write.
    lastFlushFailed_ = !ok;
    anyFlushFailed_ = anyFlushFailed_ || !ok;
    if (ok) dirty_ = false;
    return ok;
}

bool PrefStore::WriteFile() {
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int32_t>(&value)) {
            values[key] = {{"t", "i"}, {"v", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            values[key] = {{"t", "f"}, {"v", *f}};
        } else {
            values[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
        }
    }
    nlohmann::json doc = {{"format", kFormat}, {"values", values}};
    return WriteFileAtomically(file_, doc.dump(1), writeError_);
}

// Unlike Open, this also clears the failure flags, so the next failure is logged again.
void PrefStore::Reset() {
    values_.clear();
    file_.clear();
    damagedCopy_.clear();
    setAsideKeys_.clear();
    dirty_ = false;
    lastFlushFailed_ = false;
    anyFlushFailed_ = false;
}

}  // namespace platform
