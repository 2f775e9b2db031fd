#pragma once
#include <string>
#include <vector>

#include "services/AdType.h"

namespace Tervalo {

// One channel of the ad strategy with its weight per format. Weights are relative; 0 or less means the
// channel never requests that format.
struct AdRate {
    std::string ad_type;  // an AdType name or number, read with AdTools::ParseEnum
    int bannerRate = 0;
    int interstitialRate = 0;
    int videoRate = 0;
    int rewardRate = 0;

    template <class V>
    void Fields(V& v) {
        v("ad_type", ad_type);
        v("bannerRate", bannerRate);
        v("interstitialRate", interstitialRate);
        v("videoRate", videoRate);
        v("rewardRate", rewardRate);
    }
};

// The ad configuration as the configuration texts give it: the JSON keys are the field names, and a
// missing key leaves its field at zero (no other defaults; callers supply theirs when there is no
// configuration at all). Every operation that reads an ad_type throws AdTypeParseError on one that names
// no type.
struct AdConfig {
    int show_interstitial_after_play = 0;
    bool show_interstitial = false;
    bool show_banner = false;
    int show_banner_after_playeGame = 0;
    std::vector<AdRate> ad_strategy;
    bool ad_resume = false;
    bool ad_resume_AppopenAds = false;
    std::vector<int> ad_banner_click_num_waitfortime;        // window (min), clicks, wait (min)
    std::vector<int> ad_interstitial_click_num_waitfortime;  // the same for interstitials
    int ad_resume_interval = 0;                              // minutes away; 0: never
    int ad_req_failure_max = 0;
    int ad_interstitial_refresh_time = 0;
    bool ad_break = false;
    std::vector<std::string> ad_break_type;  // exact AdType names, case-sensitive
    float ad_break_time = 0;                 // seconds

    template <class V>
    void Fields(V& v) {
        v("show_interstitial_after_play", show_interstitial_after_play);
        v("show_interstitial", show_interstitial);
        v("show_banner", show_banner);
        v("show_banner_after_playeGame", show_banner_after_playeGame);
        v("ad_strategy", ad_strategy);
        v("ad_resume", ad_resume);
        v("ad_resume_AppopenAds", ad_resume_AppopenAds);
        v("ad_banner_click_num_waitfortime", ad_banner_click_num_waitfortime);
        v("ad_interstitial_click_num_waitfortime", ad_interstitial_click_num_waitfortime);
        v("ad_resume_interval", ad_resume_interval);
        v("ad_req_failure_max", ad_req_failure_max);
        v("ad_interstitial_refresh_time", ad_interstitial_refresh_time);
        v("ad_break", ad_break);
        v("ad_break_type", ad_break_type);
        v("ad_break_time", ad_break_time);
    }

    // The rate of the first ad_strategy entry of the type; 0 when none is of it.
    int GetBannerRate(AdType type) const;
    int GetInterstitialRateRate(AdType type) const;
    int GetVideoRateRate(AdType type) const;
    int GetRewardRateRate(AdType type) const;
    // The channel types in ad_strategy order, undefine dropped, duplicates kept.
    std::vector<AdType> GetAdTypeList() const;
    // ad_break is on and adType is one of ad_break_type.
    bool ShowAdBreak(const std::string& adType) const;
    // Element index of the click window; -1 for an index outside it.
    int GetAd_banner_click_num_waitfortime(int index) const;
    int GetAd_interstitial_click_num_waitfortime(int index) const;
    bool IsValid() const { return !ad_strategy.empty(); }
    std::string ToString() const;
};

}  // namespace Tervalo
