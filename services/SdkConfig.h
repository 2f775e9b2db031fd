#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdChannel.h"
#include "services/AdConfig.h"
#include "services/AdPlacement.h"

namespace Tervalo {

// The form of the packaged configuration texts ("Ad/ad_local", "Ad/ad_local_Ru").
struct LocalAd {
    std::vector<AdPlacement> placements;
    GaConfig ga;
    AdConfig adconfig;

    template <class V>
    void Fields(V& v) {
        v("placements", placements);
        v("ga", ga);
        v("adconfig", adconfig);
    }
};

// The SDK configuration of one run: placements, ad configuration and game-analytics keys, filled from the
// remote keys its channel record names or from one packaged text. A fill replaces all three parts.
//
// A text that is no JSON, or an ad configuration naming an ad type that does not exist, is one error line
// naming its key or asset (never the text, which may hold the game-analytics secret) and counts as none.
class SdkConfig {
public:
    explicit SdkConfig(AdChannel c);

    std::string channel;
    std::vector<AdPlacement> placements;
    std::optional<AdConfig> adConfig;
    std::optional<GaConfig> ga;

    void SetAdChannel(AdChannel c) { adChannel = std::move(c); }
    const AdChannel& GetAdChannel() const { return adChannel; }
    void SetAdPlacement(std::vector<AdPlacement> list) { placements = std::move(list); }
    void SetAdConfig(std::optional<AdConfig> config) { adConfig = std::move(config); }

    // At least one placement and an ad configuration with at least one ad_strategy entry.
    bool IsValid() const;
    // From the remote keys of the channel record.
    void GetRemote();
    // From a LocalAd text; source names it in the error line.
    void GetLocal(std::string_view text, std::string_view source);

private:
    struct Texts {
        std::optional<std::string> placements, adConfig, ga;
    };
    void Set(const Texts& texts);

    AdChannel adChannel;
};

}  // namespace Tervalo
