/*
 * Turns an ad network or ad event into its text by using the enum value as an index into a fixed
 * table, and into its decimal number when the value lies outside that table.
 */
#include "services/AdType.h"

#include <array>

namespace Tervalo {

std::string AdTypeName(AdType type) {
    // Position is the only link to the enum: AdType::admax is 7 and reads the eighth entry, while
    // a cast value of 8 or -1 gives "8" or "-1".
    static constexpr std::array<const char*, 8> names{"undefine", "facebook", "admob", "yandex",
                                                      "unity",    "huawei",   "mopub", "admax"};
    const auto n = static_cast<int32_t>(type);
    return n >= 0 && n < static_cast<int32_t>(names.size()) ? names[n] : std::to_string(n);
}

std::string AdEventName(AdEvent event) {
    // The entries must keep the order of AdEvent, so video_req, value 16, finds the seventeenth
    // text. With fewer than 32 texts the last slots would be null pointers.
    static constexpr std::array<const char*, 32> names{
        "banner_req",
        "banner_loaded",
        "banner_failed",
        "banner_show",
        "banner_close",
        "banner_click",
        "banner_dispose",
        "banner_event",
        "interstitial_req",
        "interstitial_loaded",
        "interstitial_failed",
        "interstitial_opened",
        "interstitial_closed",
        "interstitial_click",
        "interstitial_dispose",
        "interstitial_event",
        "video_req",
        "video_loaded",
        "video_loaded_failed",
        "video_opened",
        "video_opened_failed",
        "video_closed",
        "video_earned_reward",
        "video_event",
        "rewardInterstitial_req",
        "rewardInterstitial_loaded",
        "rewardInterstitial_loaded_failed",
        "rewardInterstitial_opened",
        "rewardInterstitial_opened_failed",
        "rewardInterstitial_closed",
        "rewardInterstitial_earned_reward",
        "rewardInterstitial_event",
    };
    const auto n = static_cast<int32_t>(event);
    return n >= 0 && n < static_cast<int32_t>(names.size()) ? names[n] : std::to_string(n);
}

}  // namespace Tervalo
