#pragma once

namespace Tervalo {

// The game's ad policy. For now only the values the choice of deals reads, at their defaults until the
// remote configuration is there.
class GameAdHelper {
public:
    // Classic deals that take the fixed first-games list.
    static inline int defultRandomPlayTime = 40;

    // Remote "winning_deal_rate": the share of late Normal deals kept as catalogue deals.
    static double GetWinningDealRate();
    // Remote "random_play_times": deals started before a Normal deal may be shuffled.
    static int RandomDealPlayTimes();

    // Orientation: after a turn the ad layer asks for its ads again (a logged request until it exists).
    static void SetOrientation();

    // Scene timers: interstitials and the banner may show; the banner back on screen (a logged request).
    static inline bool isShow_Interstitial = true;
    static inline bool isShow_banner = true;
    static void ShowBanner();
};

}  // namespace Tervalo
