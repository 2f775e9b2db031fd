#pragma once

namespace Tervalo {

// The ad network's manager. Until an ad network is on board a request is a logged line and the pacing
// values read -1: no ad configuration.
class AdManager {
public:
    // Banner and interstitial pacing: the click window and the pause in minutes, the click limit.
    static inline int bannerClickTime = -1;
    static inline int bannerClickNum = -1;
    static inline int bannerWaitTime = -1;
    static inline int interstitialClickTime = -1;
    static inline int interstitialClickNum = -1;
    static inline int interstitialWaitTime = -1;

    static void RequestInterstitial();
    static void RequestRewardedInterstitial();
};

}  // namespace Tervalo
