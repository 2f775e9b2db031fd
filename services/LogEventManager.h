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

private:
    std::set<int> loggedMarks_;
};

}  // namespace Tervalo
