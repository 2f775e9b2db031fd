#pragma once
#include "services/RemoteConfigItem.h"

namespace QVSdk {

// Remote configuration over the analytics service's remote-configuration facility (simulated:
// SimAnalyticsService). A fetch may be answered from values fetched within the hour; the fetched values are
// activated before the callback hears success.
//
// On failure: a cancelled, failed, throttled or pending fetch, a last-fetch record that cannot be read, an
// activation that fails, and a fetch or activation that has not answered within kTimeout seconds of real
// time all report false, once; an answer after the time-out is ignored. Each has its own log line.
class FirebaseRemoteConfig : public RemoteConfigItem {
public:
    static constexpr double kCacheExpiration = 3600;  // seconds
    static constexpr double kTimeout = 10;            // seconds of real time

    void SetDefaultRemoteConfig(const std::map<std::string, std::string>& defaults) override;
    std::string StringValue(const std::string& key) override;
    void FetchDataAsync(double cacheExpirationSeconds);

protected:
    void OnInit() override {}
    void OnFetchData() override { FetchDataAsync(kCacheExpiration); }
};

}  // namespace QVSdk
