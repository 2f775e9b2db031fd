#include "services/RemoteConfigManager.h"

#include "services/ServicesSim.h"

namespace Tervalo {

std::optional<std::string> RemoteConfigManager::StringValue(const std::string& key) {
    if (!ready_) return std::nullopt;
    const auto& remote = ServicesSim::Get().remote;
    const auto it = remote.find(key);
    return it == remote.end() ? std::string() : it->second;
}

}  // namespace Tervalo
