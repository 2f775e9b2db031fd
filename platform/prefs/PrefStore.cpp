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
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

}  // namespace

PrefStore& PrefStore::Instance() {
    static PrefStore store;
    return store;
}

void PrefStore::Open(const std::filesystem::path& file) {
    values_.clear();
    dirty_ = false;
    file_ = file;
    damagedCopy_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object() || doc.value("format", 0) != kFormat || !doc.contains("values"))
            throw std::runtime_error("not a preference file");
        for (auto& [key, entry] : doc.at("values").items()) {
            const std::string type = entry.at("t").get<std::string>();
            if (type == "i") {
                values_[key] = entry.at("v").get<int32_t>();
            } else if (type == "f") {
                values_[key] = entry.at("v").get<float>();
            } else if (type == "s") {
                values_[key] = entry.at("v").get<std::string>();
            } else {
                throw std::runtime_error("unknown value type for key " + key);
            }
        }
    } catch (const std::exception& e) {
        values_.clear();
        auto aside = file_;
        aside += ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        std::filesystem::rename(file_, aside, ec);
        if (!ec) damagedCopy_ = aside;
        HostLog::Error("Preference store " + file_.string() + " is unreadable (" + Excerpt(e.what()) +
                       "); starting from defaults, " +
                       (ec ? "the damaged file could not be moved aside: " + ec.message()
                           : "damaged file kept as " + aside.string()));
    }
}

bool PrefStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int32_t PrefStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (ok && lastFlushFailed_) HostLog::Log("Preference store: " + file_.string() + " is saved again");
    if (!ok && !anyFlushFailed_)
        HostLog::Error("Progress cannot be saved: " + writeError_ +
                       "; the game goes on and tries again at each save");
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

void PrefStore::Reset() {
    values_.clear();
    file_.clear();
    damagedCopy_.clear();
    dirty_ = false;
    lastFlushFailed_ = false;
    anyFlushFailed_ = false;
}

}  // namespace platform
