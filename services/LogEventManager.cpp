#include "services/LogEventManager.h"

#include <array>
#include <string>

#include "foundation/QVPlayerPrefs.h"
#include "gamescene/PlayerManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void LogEventManager::GameScorePlayLogEvent(int score) {
    static constexpr std::array<int, 14> kMarks{1100, 1200, 1300, 1500, 2000, 2500, 3000,
                                                4000, 5000, 6000, 7000, 8000, 9000, 10000};
    int mark = -1;
    for (int m : kMarks)
        if (m <= score) mark = m;
    if (mark < 0 || !loggedMarks_.insert(mark).second) return;
    MyGameAnalytics::LogEvent("Score_" + std::to_string(mark));
}

void LogEventManager::FirstSixFramesStartLogEvent() {
    static constexpr std::array<const char*, 8> kNamed{"Second_game_start", "Third_game_start", "Forth_game_start",
                                                       "Fifth_game_start",  "Sixth_game_start", "Seventh_game_start",
                                                       "Eighth_game_start", "Ninth_game_start"};
    const int n = PlayerManager::Instance().ClassicPlayTime;
    if (n < 2 || n > 40) return;
    if (n <= 9) MyGameAnalytics::LogEvent(kNamed[static_cast<size_t>(n - 2)]);
    MyGameAnalytics::LogEvent("Game_start_" + std::to_string(n));
}

// Daily missions and activity milestones.

namespace {
std::string MilestoneKey(const std::string& prefix, int target) {
    return "TobrinLogEvent_" + prefix + std::to_string(target) + "_Key";
}
}  // namespace

void LogEventManager::SendMilestones(const std::string& prefix, const std::vector<int>& targets, int total) {
    for (int target : targets)
        if (total >= target) FirstLogEvent(prefix + std::to_string(target), MilestoneKey(prefix, target));
}

void LogEventManager::FirstLogEvent(const std::string& name, const std::string& key) {
    if (QVSdk::QVPlayerPrefs::GetBool(key, false)) return;
    QVSdk::QVPlayerPrefs::SetBool(key, true);
    MyGameAnalytics::LogEvent(name);
}

void LogEventManager::Task_daily_win(int number) {
    MyGameAnalytics::LogEvent("Task_daily_win" + std::to_string(number));
}
void LogEventManager::Task_daily_magic(int number) {
    MyGameAnalytics::LogEvent("Task_daily_magic_" + std::to_string(number));
}
void LogEventManager::Task_daily_hint(int number) {
    MyGameAnalytics::LogEvent("Task_daily_hint_" + std::to_string(number));
}
void LogEventManager::Task_daily_cancel(int number) {
    MyGameAnalytics::LogEvent("Task_daily_cancel_" + std::to_string(number));
}
void LogEventManager::Task_daily_dog(int number) {
    MyGameAnalytics::LogEvent("Task_daily_dog_" + std::to_string(number));
}
void LogEventManager::Task_daily_collect(int number) {
    MyGameAnalytics::LogEvent("Task_daily_collect_" + std::to_string(number));
}
void LogEventManager::Task_daily_medal() {
    MyGameAnalytics::LogEvent("Task_daily_medal");
}
void LogEventManager::Task_daily_time(int number) {
    MyGameAnalytics::LogEvent("Task_daily_time" + std::to_string(number));
}

void LogEventManager::Task_daily_activity_(int activityNumber) {
    SendMilestones("Task_daily_activity_", dailyAvtivityTargets, activityNumber);
}

void LogEventManager::Task_daily_weekly_(int activityNumber) {
    SendMilestones("Task_daily_weekly_", daily_weeklyAvtivityTargets, activityNumber);
}

void LogEventManager::ResetTask_dailyLogEventTag() {
    for (int target : dailyAvtivityTargets)
        QVSdk::QVPlayerPrefs::SetBool(MilestoneKey("Task_daily_activity_", target), false);
}

void LogEventManager::ResetTask_daily_weeklyLogEventTag() {
    for (int target : daily_weeklyAvtivityTargets)
        QVSdk::QVPlayerPrefs::SetBool(MilestoneKey("Task_daily_weekly_", target), false);
}

}  // namespace Tervalo
