#include "services/LogEventManager.h"

#include <array>
#include <string>

#include "deals/PlayerProgress.h"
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
    const int n = PlayerProgress::Current().GetClassicPlayTime();
    if (n < 2 || n > 40) return;
    if (n <= 9) MyGameAnalytics::LogEvent(kNamed[static_cast<size_t>(n - 2)]);
    MyGameAnalytics::LogEvent("Game_start_" + std::to_string(n));
}

}  // namespace Tervalo
