#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// The statistics of one draw mode, stored as one member of "Player_Statistics".
struct SuitStatistics {
    int32_t difficulty = 1;  // the draw mode, 1 or 3
    // The counts that grow for ever are 64-bit; the stored numbers are the same either way.
    int64_t gamePlayed = 0;  // won, or abandoned after they were started
    int64_t gameWin = 0;
    int64_t winningStreak = 0;  // wins that directly followed a win of this mode; only a reset lowers it
    bool lastGameResult = false;
    int32_t bestSteps = 0;  // 0: none yet
    int32_t bestScore = 0;
    int32_t bestTime = 0;  // seconds; 0: none yet
    int64_t totalScore = 0;

    // Every count and best at 0 or above, the wins no more than the deals played.
    void ClampToRange();

    SuitStatistics() = default;
    explicit SuitStatistics(int32_t mode) : difficulty(mode) {}

    // "0%" when nothing was played, else the rate with one decimal and always a decimal point ("66.7%").
    std::string WinRateText() const;
    float WinRate() const {
        return gamePlayed == 0 ? 0.0f : static_cast<float>(gameWin) / static_cast<float>(gamePlayed);
    }

    template <class V>
    void Fields(V& v) {
        v("difficulty", difficulty);
        v("gamePlayed", gamePlayed);
        v("gameWin", gameWin);
        v("winningStreak", winningStreak);
        v("lastGameResult", lastGameResult);
        v("bestSteps", bestSteps);
        v("bestScore", bestScore);
        v("bestTime", bestTime);
        v("totalScore", totalScore);
    }
};

}  // namespace Tervalo
