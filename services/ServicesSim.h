#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Tervalo {

// What the simulated ad, analytics and remote-value services do, read once from the optional
// "services-sim.json" in the data folder. Without the file every service takes its defaults; a file that
// cannot be read is one error line and the defaults.
//   {"remote": {"winning_deal_rate": "0.25"}, "startupDelay": 0.5, "analytics": true,
//    "video": {"ready": true, "rewarded": true},
//    "adConfig": {"show_interstitial_after_play": 2, "show_banner_after_playeGame": 1, "banner_ad_type": 0,
//                 "ad_banner_click": [30, 3, 60], "ad_interstitial_click": [30, 3, 60]}}
class ServicesSim {
public:
    static constexpr const char* kFileName = "services-sim.json";

    // The ad configuration; absent unless the file gives one.
    struct AdConfig {
        int show_interstitial_after_play = 2;
        int show_banner_after_playeGame = 1;
        int banner_ad_type = 0;                          // 1: the banner channel that is hidden in landscape
        std::array<int, 3> ad_banner_click{-1, -1, -1};  // window (min), click limit, pause (min)
        std::array<int, 3> ad_interstitial_click{-1, -1, -1};  // the same for interstitials
    };

    std::map<std::string, std::string> remote;  // remote-configuration texts by key
    double startupDelay = 0.5;                  // seconds of real time until the start-up ends
    bool analytics = true;                      // the analytics service comes up at the end of the start-up
    bool videoReady = true;                     // a rewarded video is loaded
    bool videoRewarded = true;                  // false: the video closes without its reward
    std::optional<AdConfig> adConfig;

    // The settings of this run, read from the data folder on first use.
    static const ServicesSim& Get();
    // Reads the file again (tests, or after the data folder changed).
    static void Reload();
    // The data folder: the host's, else the folder of the open preference store; empty when neither.
    static std::filesystem::path DataFolder();
};

}  // namespace Tervalo
