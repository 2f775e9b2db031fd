/*
 * Turns the game's date values into calendar days and month/day/year text, and reads that text
 * back. Everything works in local time, and the text keeps the day only, so a value written by
 * ToText comes back from FromText as local midnight.
 */
#include "cardtable/GameDate.h"

#include <cstdio>

#include "platform/time/LocalClock.h"

namespace Tervalo::GameDates {

using namespace std::chrono;

GameDate Now() { return platform::LocalClock::Now(); }

GameDate Earliest() {
    return GameDate{local_days{year{1} / January / 1}};
}

year_month_day Day(GameDate date) {
    return year_month_day{floor<days>(date)};
}

std::string ToText(GameDate date) {
    const auto d = Day(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()), static_cast<int>(d.year()));
    return buf;
}

// Takes exactly two, two and four digits around the slashes. A sign or blank makes number return
// -1, year 0 is refused, and ok() rejects days such as April 31.
std::optional<GameDate> FromText(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto number = [&](size_t from, size_t count) -> int {
        int n = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const int m = number(0, 2);
    const int d = number(3, 2);
    const int y = number(6, 4);
    if (m < 0 || d < 0 || y < 1) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return GameDate{local_days{ymd}};
}

}  // namespace Tervalo::GameDates
