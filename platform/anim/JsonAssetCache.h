#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"

namespace platform {

// Animation data read once from JSON resources and kept by path. A missing or malformed resource is a
// warning and nullptr (and is asked for again next time).
template <class T>
class JsonAssetCache {
public:
    // parse gets the JSON and the resource's name (the path's last part).
    using Parse = std::function<std::unique_ptr<T>(const Json& json, std::string name)>;

    explicit JsonAssetCache(std::string kind) : kind_(std::move(kind)) {}

    const T* Load(std::string_view path, const Parse& parse) {
        if (auto it = items_.find(path); it != items_.end()) return it->second.get();
        const std::string* text = Resources::LoadText(path);
        if (!text) {
            HostLog::Warning(kind_ + " not found: " + std::string(path));
            return nullptr;
        }
        const std::string p(path);
        const auto slash = p.rfind('/');
        try {
            auto item = parse(ParseJson(*text), slash == std::string::npos ? p : p.substr(slash + 1));
            return items_.emplace(p, std::move(item)).first->second.get();
        } catch (const std::exception& e) {
            HostLog::Warning(kind_ + " " + p + " unreadable: " + e.what());
            return nullptr;
        }
    }
    void Clear() { items_.clear(); }

private:
    std::string kind_;
    std::map<std::string, std::unique_ptr<T>, std::less<>> items_;
};

}  // namespace platform
