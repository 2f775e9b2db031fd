/*
 * Turns scores, deal counts, play time, props and missions into event names and passes them to
 * MyGameAnalytics::LogEvent. What stops a repeat differs by event: a stored preference flag, a
 * member that lasts for this run, or nothing beyond the count the caller passes in. Counts are
 * compared with tables of marks, where some senders report just the highest mark reached and
 * others report every reached mark behind its own flag. The daily and weekly milestone flags hold
 * until the two reset methods clear them.
 */
#include "services/LogEventManager.h"

#include <array>
#include <span>
#include <string>

#include "foundation/QVPlayerPrefs.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void LogEventManager::GameScorePlayLogEvent(int score) {
    static constexpr std::array<int, 14> kMarks{1100, 1200, 1300, 1500, 2000, 2500, 3000,
                                                4000, 5000, 6000, 7000, 8000, 9000, 10000};
    int mark = -1;
    // The marks ascend, so the last match is the highest: 1650 gives 1500. A score that jumps from
    // 1150 to 1650 logs 1500 and passes over 1200 and 1300.
    for (int m : kMarks)
        if (m <= score) mark = m;
    // insert reports false for a mark already in the set, which keeps later calls with the same
    // mark silent until GameScorePlayLogEventReset empties it.
    if (mark < 0 || !loggedMarks_.insert(mark).second) return;
    MyGameAnalytics::LogEvent("Score_" + std::to_string(mark));
}

void LogEventManager::FirstSixFramesStartLogEvent(int classicPlayTime) {
    static constexpr std::array<const char*, 8> kNamed{
        "Second_game_start", "Third_game_start",   "Forth_game_start",  "Fifth_game_start",
        "Sixth_game_start",  "Seventh_game_start", "Eighth_game_start", "Ninth_game_start"};
    const int n = classicPlayTime;
    // This also guards the table index below: n - 2 would be negative for the first deal and wrap
    // to a huge size_t.
    if (n < 2) return;
    if (n <= 9) {
        // Deal 2 takes index 0 and deal 9 takes index 7, the last name, so the table and the limit
        // of 9 must change together.
        MyGameAnalytics::LogEvent(kNamed[static_cast<size_t>(n - 2)]);
    } else if (n <= GameAdHelper::defultRandomPlayTime) {
        MyGameAnalytics::LogEvent("Game_start_" + std::to_string(n));
    }
}

// --- Play time, milestones, deal counts, once-per-install and first-game events ---

namespace {

// The highest value of the ascending table that the count has reached, while the count is within the table.
void SendCount(const std::string& prefix, std::span<const int> table, int count) {
    // The empty test must come first, as back() needs an element. A count past the last mark sends
    // nothing, so classic deal 51 has no numbered event.
    if (table.empty() || count > table.back()) return;
    int reached = -1;
    for (int t : table)
        if (t <= count) reached = t;
    // No memory is kept of what was sent: with marks 10 and 15, counts 10 to 14 each send the
    // event for 10. A count below the first mark leaves -1 and sends nothing.
    if (reached >= 0) MyGameAnalytics::LogEvent(prefix + std::to_string(reached));
}

bool InFirstDeal(int playTime) {
    return playTime == 1;
}

}  // namespace

void LogEventManager::FirstLogEvent(const std::string& eventName, const std::string& key) {
    // The key is separate from the event name. OncePerInstall builds it with OnceKey, and the
    // reset methods must build the same key to clear a flag.
    if (QVSdk::QVPlayerPrefs::GetBool(key, false)) return;
    QVSdk::QVPlayerPrefs::SetBool(key, true);
    MyGameAnalytics::LogEvent(eventName);
}

void LogEventManager::Game1MoveCard(int playTime) {
    if (!InFirstDeal(playTime)) return;
    // Counts moves of the first deal only, and stays in memory, so a restart during that deal
    // begins again at 1.
    ++gmae1MoveCardTime;
    if (gmae1MoveCardTime <= 3)
        MyGameAnalytics::LogEvent("Game1_classic_location" + std::to_string(gmae1MoveCardTime));
}

void LogEventManager::FirstGame(const std::string& eventName, int playTime) {
    if (InFirstDeal(playTime)) MyGameAnalytics::LogEvent(eventName);
}

void LogEventManager::UpdateGameTime() {
    const auto frame = static_cast<float>(platform::Time::deltaTime());
    gameTime += frame;
    // logTimer counts down from 60 while gameTime adds up the same frames; the marks are looked at
    // only when the timer has run out.
    logTimer -= frame;
    // A resting table sleeps between frames: the next check is the moment it must wake for.
    if (logTimer > 0) {
        platform::FrameDemand::DueInScaled(logTimer);
        return;
    }
    logTimer = 60;
    // The next wake-up is asked for before the early returns below, so each path out of this check
    // leaves one requested.
    platform::FrameDemand::DueInScaled(logTimer);
    const GameDate now = GameDates::Now();
    // A new calendar day starts the count afresh: 25 minutes played before midnight drop to 0, and
    // GameTime_5 can be sent again. The date has to be stored here, or every later check would see
    // a new day and reset again.
    if (GameDates::Day(now) != GameDates::Day(lastGameTimeLogDate)) {
        gameTime = 0;
        gameTimeTargetFlags.fill(false);
        lastGameTimeLogDate = now;
        return;
    }
    // Whole minutes, rounded down: 299 seconds count as 4, so the mark of 5 is not reached until
    // 300.
    const int minutes = static_cast<int>(gameTime) / 60;
    int reached = -1;
    for (size_t i = 0; i < gameTimeTargets.size(); ++i) {
        if (minutes >= gameTimeTargets[i] && !gameTimeTargetFlags[i]) {
            // Each reached mark is flagged even though only the highest newly reached one is sent.
            // If 5 and 10 were both open at 12 minutes, both would be flagged and GameTime_10
            // sent.
            gameTimeTargetFlags[i] = true;
            reached = gameTimeTargets[i];
        }
    }
    if (reached < 0) return;
    MyGameAnalytics::LogEvent("GameTime_" + std::to_string(reached));
    lastGameTimeLogDate = now;
}

void LogEventManager::CoinLogEvent(int coinNumber) {
    for (int t : CointTargetS) {
        // Stopping at the first mark above the total relies on the table ascending. A total of 550
        // tries 100, 200, 300 and 500, and the flags let through just those not yet sent.
        if (coinNumber < t) break;
        OncePerInstall("Coin_" + std::to_string(t));
    }
}

void LogEventManager::TotalGamePlayLogEvent(int playTime) {
    // The marks run from 1 to 11 without a gap, so each of the first eleven deals sends its own
    // number and deal 12 sends nothing.
    SendCount("Total_start_", totalGameDailyGameTime, playTime);
}

void LogEventManager::ClassicGamePlayLogEvent(int playTime) {
    MyGameAnalytics::LogEvent("Classic_start");
    // Follows the plain event, so deal 4 sends "Classic_start" and "Classic_start_3", while deal
    // 51 sends only the plain one.
    SendCount("Classic_start_", classicGameTime, playTime);
}

void LogEventManager::OneCardDailyGamePlayLogEvent(int playTime) {
    MyGameAnalytics::LogEvent("Challenge_daily1_start");
    SendCount("Challenge_daily1_start_", oneCardDailyGameTime, playTime);
}

void LogEventManager::ThreeCardDailyGamePlayLogEvent(int playTime) {
    MyGameAnalytics::LogEvent("Challenge_daily3_start");
    SendCount("Challenge_daily3_start_", threeCardDailyGameTime, playTime);
}

void LogEventManager::SendGameCompleteTimeLogEvent(int completeTimes) {
    MyGameAnalytics::LogEvent("Total_finish");
    // The prefix has no underscore, so the second win sends "Total_finish" and then
    // "Total_finish2"; from the fourth win on only the plain event goes out.
    SendCount("Total_finish", gameCompleteTimes, completeTimes);
}

void LogEventManager::FirstSixFramesEndLogEvent(int classicPlayTime) {
    static constexpr std::array<const char*, 8> kNamed{
        "Second_game_finish", "Third_game_finish",   "Forth_game_finish",  "Fifth_game_finish",
        "Sixth_game_finish",  "Seventh_game_finish", "Eighth_game_finish", "Ninth_game_finish"};
    const int n = classicPlayTime;
    // As at the deal start, counts below 2 must leave before n - 2 is used as an index.
    if (n < 2) return;
    if (n <= 9) {
        MyGameAnalytics::LogEvent(kNamed[static_cast<size_t>(n - 2)]);
    } else if (n <= GameAdHelper::defultRandomPlayTime) {
        MyGameAnalytics::LogEvent("Game_finish_" + std::to_string(n));
    }
}

void LogEventManager::Last_card() {
    MyGameAnalytics::LogEvent("Last_card");
    OncePerInstall("First_Game_last_card");
}

void LogEventManager::First_open() {
    OncePerInstall("First_open");
}
void LogEventManager::First_home_load() {
    OncePerInstall("First_home_load");
}
void LogEventManager::First_home_Play() {
    OncePerInstall("First_home_Play");
}
void LogEventManager::First_classic_load() {
    OncePerInstall("First_classic_load");
}
void LogEventManager::First_finish() {
    OncePerInstall("First_finish");
}

void LogEventManager::Game1_classic_task(int playTime) {
    FirstGame("Game1_classic_task", playTime);
}
void LogEventManager::Game1_classic_settlement(int playTime) {
    FirstGame("Game1_classic_settlement", playTime);
}
void LogEventManager::Game1_classic_settlement_continue(int playTime) {
    FirstGame("Game1_classic_settlement_continue", playTime);
}
void LogEventManager::Game1_classic_settlement_return(int playTime) {
    FirstGame("Game1_classic_settlement_return", playTime);
}
void LogEventManager::Game1_classic_score_1100(int playTime) {
    FirstGame("Game1_classic_score_1100", playTime);
}
void LogEventManager::Game1_classic_pause(int playTime) {
    FirstGame("Game1_classic_pause", playTime);
}
void LogEventManager::Game1_classic_props_hint(int playTime) {
    FirstGame("Game1_classic_props_hint", playTime);
}
void LogEventManager::Game1_classic_props_cancel(int playTime) {
    FirstGame("Game1_classic_props_cancel", playTime);
}
void LogEventManager::Game1_classic_advertise_magic(int playTime) {
    FirstGame("Game1_classic_advertise_magic", playTime);
}
void LogEventManager::Game1_classic_advertise_hint(int playTime) {
    FirstGame("Game1_classic_advertise_hint", playTime);
}
void LogEventManager::Game1_classic_advertise_cancel(int playTime) {
    FirstGame("Game1_classic_advertise_cancel", playTime);
}
void LogEventManager::Game1_classic_props_magic(int playTime) {
    FirstGame("Game1_classic_props_magic", playTime);
}
void LogEventManager::Game1_classic_quit(int playTime) {
    FirstGame("Game1_classic_quit", playTime);
}
void LogEventManager::Game1_classic_return(int playTime) {
    FirstGame("Game1_classic_return", playTime);
}
void LogEventManager::Game1_classic_newgame(int playTime) {
    FirstGame("Game1_classic_newgame", playTime);
}
void LogEventManager::Game1_classic_set(int playTime) {
    FirstGame("Game1_classic_set", playTime);
}

// Has its own counter, apart from the one for card moves. It also lives in memory only, so the
// numbering starts over with each run.
void LogEventManager::Game1_classic_props(int playTime) {
    if (!InFirstDeal(playTime)) return;
    ++game1_classic_props;
    if (game1_classic_props <= 3)
        MyGameAnalytics::LogEvent("Game1_classic_props" + std::to_string(game1_classic_props));
}

// --- end of play time, milestones, deal counts, once-per-install and first-game events ---

// Props and dog food.
namespace {
constexpr std::array<int, 8> kGetMagic{3, 6, 10, 15, 20, 30, 40, 50};
constexpr std::array<int, 7> kGetHintOrCancel{6, 10, 15, 20, 30, 40, 50};
constexpr std::array<int, 16> kUsed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50};
constexpr std::array<int, 10> kDogFoodGetTargets{1, 3, 5, 8, 10, 15, 20, 30, 50, 100};

void SendPropMark(int number, int propertyType, bool used) {
    static constexpr std::array<const char*, 3> kKinds{"magic", "hint", "cancel"};
    // Kinds outside 0 to 2 are dropped here, before propertyType indexes kKinds.
    if (propertyType < 0 || propertyType > 2) return;
    // Used props share one table for all three kinds. For props got, the wand's marks start at 3
    // and those of hint and undo at 6, so a third hint sends nothing.
    const std::span<const int> marks = used                ? std::span<const int>(kUsed)
                                       : propertyType == 0 ? std::span<const int>(kGetMagic)
                                                           : std::span<const int>(kGetHintOrCancel);
    // The mark follows the kind directly: 7 wands got send "get_magic6", and 12 hints used send
    // "use_hint10".
    SendCount(std::string(used ? "use_" : "get_") + kKinds[static_cast<size_t>(propertyType)], marks, number);
}
}  // namespace

void LogEventManager::PropertyLogEvent(int number, int propertyType) {
    SendPropMark(number, propertyType, false);
}

void LogEventManager::UsePropertyLogEvent(int number, int propertyType) {
    SendPropMark(number, propertyType, true);
}

void LogEventManager::DogFoodLogEvent(int dogFoodNumber) {
    // The marks must ascend for the break to be right. A total of 9 tries 1, 3, 5 and 8, each
    // behind its own stored flag.
    for (int mark : kDogFoodGetTargets) {
        if (dogFoodNumber < mark) break;
        OncePerInstall("Dogfood_get_" + std::to_string(mark));
    }
}

void LogEventManager::DogFod_LevelLogEvent(int level) {
    MyGameAnalytics::LogEvent("Dogfood_level_" + std::to_string(level));
}

// Daily missions and activity milestones.

void LogEventManager::SendMilestones(const std::string& prefix, const std::vector<int>& targets, int total) {
    // Every target is tested without an early stop, so the order of the list does not matter. An
    // activity of 75 tries 40 and 70; a target whose flag is already set stays silent.
    for (int target : targets)
        if (total >= target) OncePerInstall(prefix + std::to_string(target));
}

void LogEventManager::Task_daily_win(int number) {
    // This name and the one for time have no underscore before the number, unlike the other
    // numbered missions: "Task_daily_win3" but "Task_daily_magic_3".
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
    // The key text must match what SendMilestones builds from its prefix and target, or the flag
    // would stay set and the milestone would stay silent the next day.
    for (int target : dailyAvtivityTargets)
        QVSdk::QVPlayerPrefs::SetBool(OnceKey("Task_daily_activity_" + std::to_string(target)), false);
}

void LogEventManager::ResetTask_daily_weeklyLogEventTag() {
    // Clears the weekly flags only; the daily ones have their own reset and their own prefix.
    for (int target : daily_weeklyAvtivityTargets)
        QVSdk::QVPlayerPrefs::SetBool(OnceKey("Task_daily_weekly_" + std::to_string(target)), false);
}

// Daily challenge screens.
void LogEventManager::First_daily1_load() {
    OncePerInstall("First_daily1_load");
}
void LogEventManager::First_daily3_load() {
    OncePerInstall("First_daily3_load");
}
void LogEventManager::First_daily_unlock() {
    OncePerInstall("First_daily_unlock");
}
void LogEventManager::First_daily_guide() {
    OncePerInstall("First_daily_guide");
}

// Unlike the other once-per-install events the flag is set after the event, under a key of its own.
void LogEventManager::DailySettlement(int drawCount) {
    // The key ends in "_Game" and the event in "_settlement", so OnceKey cannot produce it.
    // Renaming it would make installs that already sent the event send it again.
    const std::string key = "TobrinLogEvent_First_daily" + std::to_string(drawCount) + "_Game";
    if (QVSdk::QVPlayerPrefs::GetBool(key, false)) return;
    MyGameAnalytics::LogEvent("First_daily" + std::to_string(drawCount) + "_settlement");
    QVSdk::QVPlayerPrefs::SetBool(key, true);
}
void LogEventManager::First_daily1_settlement() {
    DailySettlement(1);
}
void LogEventManager::First_daily3_settlement() {
    DailySettlement(3);
}

void LogEventManager::Skin_open() {
    OncePerInstall("Skin_open");
}
void LogEventManager::Skin_buy_number(int number) {
    // No flag is kept, so every call sends.
    MyGameAnalytics::LogEvent("Skin_buy_number" + std::to_string(number));
}

}  // namespace Tervalo
