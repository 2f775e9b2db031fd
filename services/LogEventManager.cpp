#include "services/LogEventManager.h"

#include <array>
#include <string>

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

}  // namespace Tervalo
