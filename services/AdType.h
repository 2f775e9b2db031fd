#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// The ad networks. The value names are also the texts that name a channel in the configuration and the
// placements, so they stay lower case.
enum class AdType : int32_t {
    undefine = 0,
    facebook = 1,
    admob = 2,
    yandex = 3,
    unity = 4,
    huawei = 5,
    mopub = 6,
    admax = 7,
};

// What a channel reports to the ad manager: eight values per format, in this order.
enum class AdEvent : int32_t {
    banner_req,
    banner_loaded,
    banner_failed,
    banner_show,
    banner_close,
    banner_click,
    banner_dispose,
    banner_event,
    interstitial_req,
    interstitial_loaded,
    interstitial_failed,
    interstitial_opened,
    interstitial_closed,
    interstitial_click,
    interstitial_dispose,
    interstitial_event,
    video_req,
    video_loaded,
    video_loaded_failed,
    video_opened,
    video_opened_failed,
    video_closed,
    video_earned_reward,
    video_event,
    rewardInterstitial_req,
    rewardInterstitial_loaded,
    rewardInterstitial_loaded_failed,
    rewardInterstitial_opened,
    rewardInterstitial_opened_failed,
    rewardInterstitial_closed,
    rewardInterstitial_earned_reward,
    rewardInterstitial_event,
};

// The value name ("admax"); a value outside the list prints as its number.
std::string AdTypeName(AdType type);
std::string AdEventName(AdEvent event);

}  // namespace Tervalo
