#pragma once
#include <optional>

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
};

}  // namespace Tervalo
