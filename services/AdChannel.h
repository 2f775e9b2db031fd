#pragma once
#include <string>

namespace Tervalo {

// Which remote-configuration keys hold an install channel's ad configuration.
struct AdChannel {
    std::string channel;  // read from the remote configuration: the key it was read under
    std::string placementsKey;
    std::string adconfigKey;
    std::string gaKey;

    template <class V>
    void Fields(V& v) {
        v("channel", channel);
        v("placementsKey", placementsKey);
        v("adconfigKey", adconfigKey);
        v("gaKey", gaKey);
    }

    // A record of the channel over the local keys.
    static AdChannel LocalChannel(const std::string& channel);
    // "placements", "adconfig" and "ga".
    void SetLocalKey();
};

// The game-analytics service's keys, from the configuration texts only.
struct GaConfig {
    std::string game_key;
    std::string secret_key;

    template <class V>
    void Fields(V& v) {
        v("game_key", game_key);
        v("secret_key", secret_key);
    }
};

// The name of the regional-mode switch: the remote key and the preference that remembers it.
struct RuConst {
    static constexpr const char* IS_RU = "IS_RU_Gp";
};

}  // namespace Tervalo
