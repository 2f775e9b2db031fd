#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tervalo {

// The player's daily-challenge record: per date and draw mode (1 or 3) the first winning score (0 = not
// solved), per date whether the completed-day chest was taken and whether the reward box was opened, the
// month the calendar shows and the crown total. Every change is written at once; a new score flushes, so a
// daily win survives a crash. The player profile owns the one instance and calls Load once.
//
// Stored texts (year, month, day in plain decimal):
//   "Player_Daily_Month_{y}_{m}"                       {"1":[31 numbers],"3":[31 numbers]}
//   "Player_Daily_Month_Day_{y}_{m}_{d}Rewards"        {"<date key>Rewards":1, ...}
//   "Player_Daily_Month_{y}_{m}_TobrinGetRewardsKey" {"Player_Daily_Month_{y}_{m}_{d}_TobrinGetRewardsKey":1,
//   ...}
// A stored text that cannot be read is one error line naming its key; it reads as empty for the run and is
// left as it is until this run changes that record.
class DataDaily {
public:
    // Draw mode -> one entry per day of the month (entry d - 1 for day d).
    using MonthRecord = std::map<int, std::vector<int>>;
    static constexpr std::string_view TobrinGetRewardsKey = "TobrinGetRewardsKey";
    static constexpr int kDaysInRecord = 31;

    // Set by the calendar each time it lays out a month; 0 after Load.
    int showingMonth = 0;
    int showingYear = 0;
    int showingDay = 0;

    int totalCrown() const { return totalCrown_; }

    void Load();
    bool Solved(int year, int month, int day, int gameType);
    // Stores the score as the date's entry and writes the month record with a flush. The first time a date
    // is solved in both draw modes the crown total grows by one.
    void SetTodayScore(int year, int month, int day, int score, int gameType);
    int GetScore(int year, int month, int day, int gameType);
    // Days of the month solved in that draw mode; day is not used.
    int GetCompleteCount(int year, int month, int day, int gameType);
    int GetOneCardAndThreeCardAllCompleteCount(int year, int month, int day);
    // 1 when the date is solved in that draw mode, else 0; never throws.
    int GetTodayCompleteCount(int year, int month, int day, int gameType);
    // False when this run already recorded or read the date's completed-day reward.
    bool SetRewardsData(int year, int month, int day, int index);
    bool GetRewardsDataIsHave(int year, int month, int day);
    int GetTobrinGetRewards(int year, int month, int day);
    void SetTobrinGetRewards(int year, int month, int day, int result);
    // Every change is already written when it is made.
    void Save() {}

    static std::string DailyMonthKey(int year, int month);
    static std::string DailyMonthDayKey(int year, int month, int day);
    static std::string DailyMonthKeyWithCustomer(int year, int month, std::string_view customer);
    static std::string DailyMonthDayKeyWithCustomer(int year, int month, int day, std::string_view customer);

private:
    MonthRecord& CacheMonthData(int year, int month);
    MonthRecord& CacheMonthData(int year, int month, int /*day*/) { return CacheMonthData(year, month); }
    MonthRecord& InitMonthData(int year, int month, int day);
    std::map<std::string, int>& ClaimedBoxMap(const std::string& monthKey);

    std::map<std::string, MonthRecord> cachedScores;
    std::map<std::string, int> getRewards;
    std::map<std::string, std::map<std::string, int>> tobrinGetRewards;
    // Reward-map keys whose stored text could not be read in this run (reported once).
    std::set<std::string> unreadableRewards_;
    int totalCrown_ = 0;
};

}  // namespace Tervalo
