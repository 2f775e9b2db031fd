/*
 * Turns one mode's counts into a percentage text and repairs counts that contradict each other.
 */
#include "profile/SuitStatistics.h"

#include <algorithm>

#include "foundation/TextFormat.h"

namespace Tervalo {

std::string SuitStatistics::WinRateText() const {
    if (gamePlayed == 0) return "0%";
    const float rate = static_cast<float>(gameWin) / static_cast<float>(gamePlayed) * 100.0f;
    return TextFormat::Format("{0:F1}%", rate);
}

void SuitStatistics::ClampToRange() {
    for (int64_t* count : {&gamePlayed, &gameWin, &winningStreak, &totalScore})
        *count = std::max<int64_t>(*count, 0);
    for (int32_t* best : {&bestSteps, &bestScore, &bestTime}) *best = std::max(*best, 0);
    // Wins are capped before the streak, which depends on them: 3 played, 5 won and streak 4
    // become 3, 3 and 3.
    gameWin = std::min(gameWin, gamePlayed);
    winningStreak = std::min(winningStreak, gameWin);
}

}  // namespace Tervalo
