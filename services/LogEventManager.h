#pragma once
#include <set>

namespace Tervalo {

// Threshold and first-game analytics events. So far the score marks of a deal and the first classic deals.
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
    // to "Ninth_game_start" for deals 2 to 9, and "Game_start_" + the count up to 40; nothing for the first.
    void FirstSixFramesStartLogEvent();
    // A player's card move (drop or tap), for the first-game analytics; so far only counted.
    void Game1MoveCard() { ++game1Moves; }
    int game1Moves = 0;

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

private:
    std::set<int> loggedMarks_;
};

}  // namespace Tervalo
