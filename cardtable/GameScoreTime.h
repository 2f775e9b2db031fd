#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

// One best result: the winning score, the date and time of the win and the player's deal count then,
// which names the deal.
struct ScroeTime {
    int scroe = 0;
    std::string dateTimeStr;  // "{0}/{1}/{2}" year/month/day
    std::string timeStr;      // "{0}:{1}" hour:minute
    int playTime = 0;
    template <class V>
    void Fields(V& v) {
        v("scroe", scroe);
        v("dateTimeStr", dateTimeStr);
        v("timeStr", timeStr);
        v("playTime", playTime);
    }
    bool operator==(const ScroeTime&) const = default;
};

// The two best-ten lists, "scroe_1" (draw one) and "scroe_3" (draw three); a list not yet made is null.
class GameScoreTime {
public:
    std::optional<std::vector<ScroeTime>> scroeTimes_1;
    std::optional<std::vector<ScroeTime>> scroeTimes_3;

    // Each list as JSON under its key, not flushed.
    void SaveScroeTime() const;
    static std::optional<GameScoreTime> Load();
    // True when at least one stored list was read.
    bool LoadFromPrefs();
};

}  // namespace Tervalo
