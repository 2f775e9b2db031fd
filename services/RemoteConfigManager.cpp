/*
 * Forwards calls to the one installed provider; without one, calls do nothing and a value reads as
 * an empty optional.
 */
#include "services/RemoteConfigManager.h"

#include "foundation/QVLog.h"

namespace Tervalo {

void RemoteConfigManager::Setup(std::unique_ptr<QVSdk::RemoteConfigItem> item) {
    if (!item) return;
    // The move destroys any earlier provider before the new one's set-up runs, and Init already
    // finds the new one stored.
    remoteConfigItem = std::move(item);
    remoteConfigItem->Init();
}

void RemoteConfigManager::SetDefaultRemoteConfig(const std::map<std::string, std::string>& defaults) {
    if (defaults.empty() || !remoteConfigItem) return;
    QVSdk::QVLog::Info(QVSdk::RemoteConfigItem::Moudle, "SetupDefaultRemoteConfig...");
    remoteConfigItem->SetDefaultRemoteConfig(defaults);
}

void RemoteConfigManager::FetchData(QVSdk::RemoteConfigFetchCallback callback) {
    if (remoteConfigItem) remoteConfigItem->FetchData(std::move(callback));
}

std::optional<std::string> RemoteConfigManager::StringValue(const std::string& key) {
    if (!remoteConfigItem) return std::nullopt;
    return remoteConfigItem->StringValue(key);
}

}  // namespace Tervalo
