#pragma once
#include <set>

namespace Tervalo {

// Threshold and first-game analytics events. So far the score marks of a deal.
class LogEventManager {
public:
    static LogEventManager& Instance() {
        static LogEventManager instance;
        return instance;
    }

    // Logs "Score_" + the highest mark not above score, once per mark until the next deal.
    void GameScorePlayLogEvent(int score);
    void GameScorePlayLogEventReset() { loggedMarks_.clear(); }

private:
    std::set<int> loggedMarks_;
};

}  // namespace Tervalo
