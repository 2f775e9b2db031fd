#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdType.h"

namespace Tervalo {

class AdItem;

// An ad type text that names no type: a configuration error for whoever reads the text.
struct AdTypeParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ad layer's static tools: its log line, the type parse, the weighted draws and the Unix time.
class AdTools {
public:
    static constexpr const char* Moudle = "qvsdk.ads";

    // An information line under "qvsdk.ads".
    static void Log(std::string_view text);

    // The type whose name equals value ignoring case, or whose number value is; anything else throws
    // AdTypeParseError.
    static AdType ParseEnum(std::string_view value);

    // A weighted choice among the channels by their rate of the format: a channel's chance is its rate
    // over the sum. Draws come from the game's one engine (GameRandom); none for an empty list.
    static AdItem* HitAdInterstitial(const std::vector<AdItem*>& items);
    static AdItem* HitAdRewardVideo(const std::vector<AdItem*>& items);
    static AdItem* HitAdRewardInterstitial(const std::vector<AdItem*>& items);
    // The draw itself for a given u in [0, 1): the list sorted by rate, lowest first (equal rates keep
    // their order), walked with r = total * u; the last one when the walk picks none.
    static AdItem* HitAd(std::vector<AdItem*> items, int AdItem::*rate, double u);
    // The same over plain rates, unsorted: the chosen index, the last when the walk picks none, -1 for
    // no rates.
    static int HitProbability(const std::vector<double>& rates);
    static int HitProbability(const std::vector<double>& rates, double u);
    // u in [0, 1) from the game's engine.
    static double Draw();

    // Whole seconds since 1970-01-01 00:00 UTC of the game's settable clock.
    static int64_t UnixTimestamp();
};

}  // namespace Tervalo
