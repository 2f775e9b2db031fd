#pragma once
#include <string>
#include <vector>

#include "profile/DataScore.h"

namespace Tervalo {

// Today's won deals, stored under "Player_GameToday" as a JSON array of today's records, best score first.
// Whether a record is today's is decided by the local date at each call.
class DataGameScore {
public:
    // An unreadable stored list is an empty list; the stored text stays until the next win overwrites it.
    void Load();
    // Appends a record of today, then saves.
    void UpdateResult(int score, int time, int step);
    // Today's records, without flushing the store; nothing is written while there are none.
    void Save();
    // Today's records, highest score first.
    std::vector<DataScore> GetTodayGameScores() const;
    int GetTodayBestScore() const;
    // The local date now, "yyyy-M-d" without leading zeros.
    static std::string TodayKey();

    std::vector<DataScore> gameResultList;
};

}  // namespace Tervalo
