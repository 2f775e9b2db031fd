#pragma once
#include <map>

#include "profile/SuitStatistics.h"

namespace Tervalo {

// The statistics of both draw modes, stored under "Player_Statistics" as {"1":{...},"3":{...}}.
class DataStatistics {
public:
    // Reads the stored statistics. Anything but an object with exactly the members "1" and "3", each the
    // statistics of its own draw mode, is reset to zero and stored at once.
    void Load();
    // Both modes from zero, stored at once.
    void Reset();
    // The JSON form, flushed at once.
    void Save();
    // Counts one deal of the mode; a mode without an entry is ignored. Saves when save is set.
    void Update(int difficulty, bool completed, int steps, int score, int time, bool save);
    // The entry of the mode; a zero entry for a mode without one.
    SuitStatistics Get(int difficulty) const;
    int GetBestScore(int difficulty) const;
    int GetWin(int difficulty) const;
    int GetTotalWin() const;
    const std::map<int, SuitStatistics>& GetSuitStatistics() const { return statisticsDict; }

    // The stored text of the map.
    std::string ToText() const;

    std::map<int, SuitStatistics> statisticsDict;
};

}  // namespace Tervalo
