#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/SingletonComponent.h"
#include "services/RemoteConfigItem.h"

namespace Tervalo {

// The game's remote configuration: the active provider, through which every value is read. Without one
// (the analytics service cannot run, or the start-up has not installed it yet) every value is none and a
// fetch is never answered.
class RemoteConfigManager : public SingletonComponent<RemoteConfigManager> {
public:
    static constexpr const char* kObjectName = "RemoteConfigManager";

    // The item becomes the active provider and is set up; none changes nothing.
    void Setup(std::unique_ptr<QVSdk::RemoteConfigItem> item);
    // Hands non-empty defaults to the active provider; nothing otherwise.
    void SetDefaultRemoteConfig(const std::map<std::string, std::string>& defaults);
    // Starts the provider's fetch; without a provider the callback is never called.
    void FetchData(QVSdk::RemoteConfigFetchCallback callback);
    // The provider's text (empty for a key without a value); none without a provider.
    std::optional<std::string> StringValue(const std::string& key);
    bool HasProvider() const { return remoteConfigItem != nullptr; }

    void ResetForTests() { remoteConfigItem.reset(); }

private:
    std::unique_ptr<QVSdk::RemoteConfigItem> remoteConfigItem;
};

}  // namespace Tervalo
