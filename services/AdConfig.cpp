/*
 * Answers questions about an ad configuration without changing it. The four rate getters share one
 * linear search over ad_strategy and differ only in the member pointer they pass; the two
 * click-window getters share one bounds-checked read. Channel names are parsed again on each call,
 * not stored.
 */
#include "services/AdConfig.h"

#include <algorithm>

#include "services/AdTools.h"

namespace Tervalo {
namespace {

// The search stops at the first match, so an unreadable ad_type throws only when it stands before
// that match. With A at 5, B at 3 and A at 9, asking for A gives 5.
template <class Rate>
int RateOf(const std::vector<AdRate>& strategy, AdType type, Rate rate) {
    for (const auto& entry : strategy)
        if (AdTools::ParseEnum(entry.ad_type) == type) return entry.*rate;
    return 0;
}

// With {10, 3, 5}, index 2 gives 5 and index 3 gives -1.
int Element(const std::vector<int>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : -1;
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

int AdConfig::GetBannerRate(AdType type) const {
    return RateOf(ad_strategy, type, &AdRate::bannerRate);
}
int AdConfig::GetInterstitialRateRate(AdType type) const {
    return RateOf(ad_strategy, type, &AdRate::interstitialRate);
}
int AdConfig::GetVideoRateRate(AdType type) const {
    return RateOf(ad_strategy, type, &AdRate::videoRate);
}
int AdConfig::GetRewardRateRate(AdType type) const {
    return RateOf(ad_strategy, type, &AdRate::rewardRate);
}

std::vector<AdType> AdConfig::GetAdTypeList() const {
    std::vector<AdType> types;
    // Each entry is parsed, so one unreadable name makes the whole call throw.
    for (const auto& entry : ad_strategy)
        if (const auto type = AdTools::ParseEnum(entry.ad_type); type != AdType::undefine)
            types.push_back(type);
    return types;
}

bool AdConfig::ShowAdBreak(const std::string& adType) const {
    return ad_break && std::ranges::find(ad_break_type, adType) != ad_break_type.end();
}

int AdConfig::GetAd_banner_click_num_waitfortime(int index) const {
    return Element(ad_banner_click_num_waitfortime, index);
}
int AdConfig::GetAd_interstitial_click_num_waitfortime(int index) const {
    return Element(ad_interstitial_click_num_waitfortime, index);
}

std::string AdConfig::ToString() const {
    return "[AdConfig] show_interstitial_after_play = " + std::to_string(show_interstitial_after_play) +
           " , show_interstitial = " + Bool(show_interstitial) + " , show_banner = " + Bool(show_banner) +
           " , show_banner_after_playeGame = " + std::to_string(show_banner_after_playeGame) +
           " , ad_app_resume = " + Bool(ad_resume) +
           " , ad_app_resume_interval = " + std::to_string(ad_resume_interval);
}

}  // namespace Tervalo
