#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "foundation/GameDate.h"

namespace Tervalo {

// Turns moments of the game into analytics event names and sends them through MyGameAnalytics.
class LogEventManager {
public:
    static LogEventManager& Instance() {
        static LogEventManager instance;
        return instance;
    }

    // Logs "Score_" + the highest mark not above score, once per mark until the next deal.
    void GameScorePlayLogEvent(int score);
    void GameScorePlayLogEventReset() { loggedMarks_.clear(); }
    // At the start of one of the first forty classic deals (the count already raised): "Second_game_start"
    // to "Ninth_game_start" for deals 2 to 9, "Game_start_" + the count for 10 up to 40; nothing for the
    // first.
    void FirstSixFramesStartLogEvent(int classicPlayTime);
    // A player's card move (drop or tap) during the first deal: "Game1_classic_location1" to "...3" for the
    // first three moves of this run.
    void Game1MoveCard(int playTime);
    int gmae1MoveCardTime = 0;
    // Once per install: the event, unless the boolean preference of the key is set; the flag is set first
    // (not flushed), so a name that waits in the start-up queue is never raised again.
    void FirstLogEvent(const std::string& eventName, const std::string& key);

    // --- Play time, milestones, deal counts, once-per-install and first-game events ---
    // Every frame: the day's play time of this run, checked once a minute of game time against the
    // "GameTime_" marks; tells the frame loop when the next check is due.
    void UpdateGameTime();
    // "Coin_" + every milestone the total has reached, once per install each.
    void CoinLogEvent(int coinNumber);
    // Deals started (this one included): "Total_start_" + the highest count reached, up to 11.
    void TotalGamePlayLogEvent(int playTime);
    // "Classic_start", then "Classic_start_" + the highest count of its table reached.
    void ClassicGamePlayLogEvent(int playTime);
    void OneCardDailyGamePlayLogEvent(int playTime);
    void ThreeCardDailyGamePlayLogEvent(int playTime);
    // Lifetime wins (this one included): "Total_finish", and "Total_finish" + 1, 2 or 3.
    void SendGameCompleteTimeLogEvent(int completeTimes);
    // At a classic win, by the classic count: "Second_game_finish" to "Ninth_game_finish" for 2 to 9,
    // "Game_finish_" + the count up to 40, nothing for the first.
    void FirstSixFramesEndLogEvent(int classicPlayTime);
    // "Last_card" at every win, and "First_Game_last_card" once per install.
    void Last_card();
    void First_open();
    void First_home_load();
    void First_home_Play();
    void First_classic_load();
    void First_finish();
    // Sent only while the first deal of the install is being played: playTime, the deals started, is 1.
    void Game1_classic_task(int playTime);
    void Game1_classic_settlement(int playTime);
    void Game1_classic_settlement_continue(int playTime);
    void Game1_classic_settlement_return(int playTime);
    void Game1_classic_score_1100(int playTime);
    void Game1_classic_pause(int playTime);
    void Game1_classic_props_hint(int playTime);
    void Game1_classic_props_cancel(int playTime);
    void Game1_classic_advertise_magic(int playTime);
    void Game1_classic_advertise_hint(int playTime);
    // Undos earned by a video during the first deal; no control earns them yet.
    void Game1_classic_advertise_cancel(int playTime);
    void Game1_classic_props_magic(int playTime);
    void Game1_classic_quit(int playTime);
    void Game1_classic_return(int playTime);
    void Game1_classic_newgame(int playTime);
    void Game1_classic_set(int playTime);
    // "Game1_classic_props1" to "Game1_classic_props3" for the first three calls in the first deal.
    void Game1_classic_props(int playTime);

    int game1_classic_props = 0;
    std::vector<int> CointTargetS{100,  200,  300,   500,   800,   1000,  1500,  2000,  3000,
                                  5000, 8000, 10000, 15000, 20000, 30000, 50000, 80000, 100000};
    float gameTime = 0;
    std::array<int, 8> gameTimeTargets{5, 10, 15, 20, 25, 30, 35, 40};
    std::array<bool, 8> gameTimeTargetFlags{};
    GameDate lastGameTimeLogDate = GameDates::Now();
    float logTimer = 60;
    std::array<int, 11> classicGameTime{1, 2, 3, 5, 8, 10, 15, 20, 25, 30, 50};
    std::array<int, 6> oneCardDailyGameTime{1, 2, 3, 5, 8, 10};
    std::array<int, 6> threeCardDailyGameTime{1, 2, 3, 5, 8, 10};
    std::array<int, 11> totalGameDailyGameTime{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::array<int, 3> gameCompleteTimes{1, 2, 3};
    // The preference flag of a once-per-install event.
    static std::string OnceKey(const std::string& eventName) {
        return "TobrinLogEvent_" + eventName + "_Key";
    }
    // --- end of play time, milestones, deal counts, once-per-install and first-game events ---

    // A fresh run (tests).
    void ResetForTests() { *this = LogEventManager(); }

    // Props and dog food.
    // Lifetime props got (number) of a kind (0 magic wand, 1 hint, 2 undo): "get_magic", "get_hint" or
    // "get_cancel" + the highest mark not above the number; nothing below the first mark or above the last.
    void PropertyLogEvent(int number, int propertyType);
    // The same for props used: "use_magic", "use_hint", "use_cancel".
    void UsePropertyLogEvent(int number, int propertyType);
    // Lifetime dog food: "Dogfood_get_" + every mark reached, each once per installation (its flag
    // "TobrinLogEvent_Dogfood_get_<mark>_Key").
    void DogFoodLogEvent(int dogFoodNumber);
    // A dog-food level unlocked: "Dogfood_level_" + the level.
    void DogFod_LevelLogEvent(int level);

    // Daily missions and activity milestones.
    // A finished mission, with its target: "Task_daily_win" + n, "Task_daily_magic_" + n, ...
    void Task_daily_win(int number);
    void Task_daily_magic(int number);
    void Task_daily_hint(int number);
    void Task_daily_cancel(int number);
    void Task_daily_dog(int number);
    void Task_daily_collect(int number);
    void Task_daily_medal();
    void Task_daily_time(int number);
    // Every milestone at or below the total, each once until its flag is reset: "Task_daily_activity_40".
    void Task_daily_activity_(int activityNumber);
    void Task_daily_weekly_(int activityNumber);
    // Clear the milestone flags (no flush) so a new day or week reports them again.
    void ResetTask_dailyLogEventTag();
    void ResetTask_daily_weeklyLogEventTag();
    static inline const std::vector<int> dailyAvtivityTargets{40, 70, 100};
    static inline const std::vector<int> daily_weeklyAvtivityTargets{200, 300, 400, 600};

    // Daily challenge screens: once per install.
    void First_daily1_load();
    void First_daily3_load();
    void First_daily_unlock();
    void First_daily_guide();
    // The older win screen filled for a daily deal: "First_daily1_settlement" / "First_daily3_settlement"
    // once per install (flags "TobrinLogEvent_First_daily1_Game" / "..._daily3_Game").
    void First_daily1_settlement();
    void First_daily3_settlement();

    // The card-style shop: opened (once per install), a style bought with its number.
    void Skin_open();
    void Skin_buy_number(int number);

private:
    void SendMilestones(const std::string& prefix, const std::vector<int>& targets, int total);

    void OncePerInstall(const std::string& eventName) { FirstLogEvent(eventName, OnceKey(eventName)); }
    void DailySettlement(int drawCount);
    void FirstGame(const std::string& eventName, int playTime);
    std::set<int> loggedMarks_;
};

}  // namespace Tervalo
