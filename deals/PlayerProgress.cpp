/*
 * Supplies the fallback Current hands to Door; it keeps no state, so its SaveStatistics stores
 * nothing and its counters stay at zero.
 */
#include "deals/PlayerProgress.h"

namespace Tervalo {

namespace {
class NewPlayer final : public PlayerProgress {
public:
    int GetPlayTime() override { return 0; }
    int GetClassicPlayTime() override { return 0; }
    bool IsPlayGuide() override { return true; }
    void SaveStatistics() override {}
};
}  // namespace

PlayerProgress& PlayerProgress::Current() {
    static NewPlayer fallback;
    return Door<PlayerProgress>::Current(fallback, "player progress");
}

}  // namespace Tervalo
