#pragma once
#include <functional>
#include <map>
#include <string>

namespace QVSdk {

// Called once when a fetch ends: true when the fetched values are active and may be used.
using RemoteConfigFetchCallback = std::function<void(bool)>;

// A provider of remote configuration: set-up, defaults, text value by key, and a fetch that ends by
// calling fetchCallback.
class RemoteConfigItem {
public:
    // The module tag of this layer's log lines.
    static constexpr const char* Moudle = "qvsdk.remoteconfig";

    virtual ~RemoteConfigItem() = default;

    void Init() { OnInit(); }
    void FetchData(RemoteConfigFetchCallback callback) {
        fetchCallback = std::move(callback);
        OnFetchData();
    }

    virtual void SetDefaultRemoteConfig(const std::map<std::string, std::string>& defaults) = 0;
    // The key's value as text; the empty text for a key without one.
    virtual std::string StringValue(const std::string& key) = 0;

protected:
    virtual void OnInit() = 0;
    virtual void OnFetchData() = 0;

    RemoteConfigFetchCallback fetchCallback;
};

}  // namespace QVSdk
