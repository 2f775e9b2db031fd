#pragma once
#include <optional>
#include <vector>

#include "services/AdConfig.h"
#include "services/AdItem.h"
#include "services/AdPlacement.h"
#include "services/ServicesSim.h"

namespace Tervalo {

// The ad manager behind the game's ad policy. Simulated: it serves what "services-sim.json" says and
// counts what it is asked to do.
class AdManager {
public:
    static AdManager& Instance() {
        static AdManager instance;
        return instance;
    }

    // Takes the configuration and the placements and makes one channel per listed ad type through
    // adItemCreate. No configuration, or no placement, is one error line and changes nothing. Called at
    // every consent completion.
    void Init(const std::vector<AdPlacement>& placements, const std::optional<AdConfig>& config,
              AdItemCreateCallback adItemCreate);
    bool IsReady() const { return isReady; }
    // The configuration of the last accepted Init; none before.
    const std::optional<AdConfig>& GetConfig() const { return adConfig; }

    // The ad configuration, when one is loaded.
    const std::optional<ServicesSim::AdConfig>& GetAdConfig() const { return ServicesSim::Get().adConfig; }
    // show_banner_after_playeGame; 1 without configuration.
    int GetShowBanner_After_Play() const;
    // Click pacing: window in minutes, click limit, pause in minutes; -1 without configuration.
    int GetAd_Banner_ClickTime() const;
    int GetAd_Banner_ClickNum() const;
    int GetStopAd_Banner_Click() const;
    int GetAd_Interstitial_ClickTime() const;
    int GetAd_Interstitial_ClickNum() const;
    int GetStopAd_Interstitial_Click() const;
    // The ad type of the channel whose banner is on show; 0 (none) while no banner shows.
    int GetShowBannerAdType() const;

    void RequestInterstitial() { ++interstitialRequests; }
    void RequestRewardedInterstitial() { ++rewardedInterstitialRequests; }
    // The ad layer has started (the service start-up has ended) and the simulation has a video loaded.
    bool IsRewardVideoReady() const;

    int interstitialRequests = 0;
    int rewardedInterstitialRequests = 0;
    bool bannerShown = false;
    void ResetForTests() { *this = AdManager(); }

private:
    bool isReady = false;
    std::optional<AdConfig> adConfig;
    std::vector<AdPlacement> adPlacements;
    AdItemCreateCallback adItemCreateCallback;
};

}  // namespace Tervalo
