#pragma once
#include <optional>
#include <string>

namespace Tervalo {

// Remote configuration values, from the simulated services' "remote" table.
class RemoteConfigManager {
public:
    // Nothing until the service start-up has set the provider up; then the text under the key (empty
    // when there is none).
    static std::optional<std::string> StringValue(const std::string& key);
    // Called by the service start-up when it ends.
    static void SetProviderReady(bool ready) { ready_ = ready; }
    static bool IsProviderReady() { return ready_; }

private:
    static inline bool ready_ = false;
};

}  // namespace Tervalo
