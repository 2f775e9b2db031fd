/*
 * Formats a result as one line of text, with the type, the date and the time of day.
 */
#include "gamescene/scene/UDGameScore.h"

#include <chrono>
#include <cstdio>

namespace Tervalo {

std::string UDGameScore::ToString() const {
    using namespace std::chrono;
    // The remainder after whole days is the clock time, such as " 14:05:09".
    const hh_mm_ss clock{date - floor<days>(date)};
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return std::string("UDGameScore : ") + GameTypeName(type) + " date : " + GameDates::ToText(date) + buf;
}

}  // namespace Tervalo
