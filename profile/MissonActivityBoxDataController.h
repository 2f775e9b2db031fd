#pragma once
#include <string_view>
#include <vector>

#include "foundation/GameDate.h"
#include "foundation/MissonActivityBoxData.h"

namespace Tervalo {

// The activity-point ledger: claimed missions add points to today's and this week's totals, which open the
// three daily chests (table rows 0-2) and the two weekly chests (rows 3 and 4) at their rows' needs. The
// daily record belongs to one local calendar day, the weekly one to one local week from Monday 00:00; each
// starts afresh at its first access in a later day or week. A clock that reads an earlier day or week keeps
// the records and their claims (one info line each), so no chest opens twice. Changes stay in memory until
// Save.
//
// Stored (no flush): the time of the last save as "yyyy-MM-dd HH:mm:ss" local under both date keys (the
// record's own date when that is later than the clock; the original's "M/d/yyyy h:mm:ss AM" reads too),
// the two totals as integers, the chest flags as "1,0,0" and "0,0".
class MissonActivityBoxDataController {
public:
    static constexpr std::string_view kTablePath = "ConfigData/MissonData/MissonEverDayActivity";
    static constexpr int kDailyChests = 3;
    static constexpr int kWeeklyChests = 2;

    // Reads the chest table; the records are made by Load.
    MissonActivityBoxDataController();

    void Load();
    void Save();

    int EverDayActivity();
    int EverWeekActivity();
    void AddActivity(int number);
    void AddDayActivity(int number);
    void AddWeekActivity(int number);
    // Chest flags (0 closed, 1 opened); an index outside the list reads 0 and ignores writes.
    int GetEverDayActivityBoxGetRewards(int index);
    void SetEverDayActivityBoxGetRewards(int index, int state);
    int GetEverWeekActivityBoxGetRewards(int index);
    void SetEverWeekActivityBoxGetRewards(int index, int state);
    // Whether some closed chest has its points now; a chest without a table row never has.
    bool CheckEverDayActivityBoxGetReward();
    bool CheckEverWeekActivityBoxGetReward();

    // The same local week (Monday 00:00 to Sunday 23:59:59); a start later than the end counts as the
    // same week, so a clock turned back keeps the record.
    static bool IsInSameWeek(GameDate start, GameDate end);
    bool CheckEverDayDataLoadDateVaild() const;
    bool CheckEverWeekDataLoadDateVaild() const;
    void CheckEverDayDataIsVaild();
    void CheckEverWeekDataIsVaild();

    void LoadEverDayData();
    void LoadEverWeekData();

    const std::vector<MissonActivityBoxData> MissonActivityBoxDatas;
    std::vector<int> EverDayActivityBoxGetRewards = std::vector<int>(kDailyChests, 0);
    std::vector<int> EverWeekActivityBoxGetRewards = std::vector<int>(kWeeklyChests, 0);
    // The records' dates: when loaded, or the stored date when that is later than the clock.
    GameDate loadWeekDataDate = GameDates::Earliest();
    GameDate loadDayDataDate = GameDates::Earliest();

private:
    bool dayBehindNoted = false;
    bool weekBehindNoted = false;
    int everDayActivity = 0;
    int everWeekActivity = 0;
};

}  // namespace Tervalo
