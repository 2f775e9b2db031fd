/*
 * Collects what running code needs from the next frame in one shared record, which Take hands over
 * and resets.
 */
#include "platform/time/FrameDemand.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {
namespace {
std::map<std::string, int64_t>& CallerCounts() {
    static std::map<std::string, int64_t> counts;
    return counts;
}
}  // namespace

void FrameDemand::DueIn(double realSeconds) {
    auto& d = s();
    // The earliest request wins: 5, 2 and 8 leave 2. Negative times count as due now.
    d.dueIn = std::min(d.dueIn, std::max(0.0, realSeconds));
}

void FrameDemand::DueInScaled(double scaledSeconds) {
    const double scale = Time::timeScale();
    if (scale <= 0) return;
    // At scale 0.5, 3 scaled seconds take 6 real ones.
    DueIn(scaledSeconds / scale);
}

FrameDemand::Demand FrameDemand::Take() {
    Demand out = s();
    s() = Demand{};
    return out;
}

void FrameDemand::CountCallers(bool on) {
    counting_ = on;
    // Turning counting off clears too, so read Callers first.
    CallerCounts().clear();
}

const std::map<std::string, int64_t>& FrameDemand::Callers() {
    return CallerCounts();
}

void FrameDemand::Count(const std::source_location& where) {
    std::string file = where.file_name();
    // The path from the source root is enough to find it.
    for (const char* root :
         {"/platform/", "/foundation/", "/cardtable/", "/gamescene/", "/daily/", "/petrooms/"}) {
        // The last match is used, and at + 1 drops the leading slash.
        const auto at = file.rfind(root);
        if (at != std::string::npos) {
            file = file.substr(at + 1);
            break;
        }
    }
    ++CallerCounts()[file + ":" + std::to_string(where.line())];
}

}  // namespace platform
