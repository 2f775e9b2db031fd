#include "profile/SuitStatistics.h"

#include "foundation/TextFormat.h"

namespace Tervalo {

std::string SuitStatistics::WinRateText() const {
    if (gamePlayed == 0) return "0%";
    const float rate = static_cast<float>(gameWin) / static_cast<float>(gamePlayed) * 100.0f;
    return TextFormat::Format("{0:F1}%", rate);
}

}  // namespace Tervalo
