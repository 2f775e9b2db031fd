/*
 * Turns game dates, which are seconds of local wall-clock time, into calendar days, numbers and
 * text, and reads them back. Questions about a date's day floor it to whole days first. The text
 * readers test shape and digits before asking whether the day exists, and give nothing on a
 * failure. Apart from Now, which reads the platform clock, results depend on the arguments alone.
 */
#include "foundation/GameDate.h"

#include <cstdio>

#include "platform/time/LocalClock.h"

namespace Tervalo::GameDates {

using namespace std::chrono;

namespace {
// The decimal number of count digits from position from, or -1 when one is no digit.
int Digits(std::string_view text, size_t from, size_t count) {
    // The caller must have checked that the range lies inside text, as no bound is tested here.
    // Callers ask for at most four digits, so n cannot overflow.
    int n = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}
}  // namespace

GameDate Now() {
    return platform::LocalClock::Now();
}

GameDate Earliest() {
    return GameDate{local_days{year{1} / January / 1}};
}

year_month_day Day(GameDate date) {
    // floor rounds towards the past, also before 1970 where the count is negative: 23:00 on the
    // eve of 1970 is -3600 seconds and belongs to day -1, while a plain cast would give day 0.
    return year_month_day{floor<days>(date)};
}

DayNumbers Numbers(GameDate date) {
    const year_month_day d = Day(date);
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

GameDate FromDay(int y, int m, int d) {
    // Nothing is checked here, so the numbers must already form a real day, as those from Numbers
    // do.
    return GameDate{local_days{year{y} / m / d}};
}

std::string ToText(GameDate date) {
    const auto d = Day(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()), static_cast<int>(d.year()));
    return buf;
}

std::optional<GameDate> FromText(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const int m = Digits(text, 0, 2);
    const int d = Digits(text, 3, 2);
    const int y = Digits(text, 6, 4);
    // Digits gives -1 for a non-digit, so y < 1 refuses both a bad year and year 0; month 0 or 30
    // February pass here and fail ok() below.
    if (m < 0 || d < 0 || y < 1) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return GameDate{local_days{ymd}};
}

int DaysInMonth(int y, int m) {
    if (m < 1 || m > 12) return 0;
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{year{y}, month_day_last{month{static_cast<unsigned>(m)}}}.day()));
}

int DayOfWeek(GameDate date) {
    return static_cast<int>(weekday{floor<days>(date)}.c_encoding());
}

GameDate WeekStart(GameDate date) {
    const local_days day = floor<days>(date);
    // Weekday subtraction wraps modulo 7 and is never negative: Monday gives 0, Wednesday 2 and
    // Sunday 6, so a Sunday belongs to the week begun six days earlier.
    return GameDate{day - (weekday{day} - Monday)};
}

bool IsSameDay(GameDate a, GameDate b) {
    return floor<days>(a) == floor<days>(b);
}

bool IsLaterDay(GameDate a, GameDate b) {
    return floor<days>(a) > floor<days>(b);
}

std::string ToDateTimeText(GameDate date) {
    const auto d = Day(date);
    // The remainder after flooring lies between 0 and 86399 seconds, so hours stay within 0 to 23.
    const hh_mm_ss<seconds> t{date - floor<days>(date)};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()),
                  static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
                  static_cast<int>(t.seconds().count()));
    return buf;
}

std::optional<GameDate> FromDateTimeText(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int y = Digits(text, 0, 4);
    const int mo = Digits(text, 5, 2);
    const int d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2);
    const int mi = Digits(text, 14, 2);
    const int s = Digits(text, 17, 2);
    if (y < 1 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    return GameDate{local_days{ymd}} + hours{h} + minutes{mi} + seconds{s};
}

namespace {
// Digits up to the first character that is none, at most max of them; -1 when there are none.
int LeadingNumber(std::string_view& text, size_t max) {
    // The cap leaves extra digits in text: with max 2, "123/" yields 12 and leaves "3/", which the
    // caller's Skip for '/' then refuses.
    size_t count = 0;
    while (count < text.size() && count < max && text[count] >= '0' && text[count] <= '9') ++count;
    if (count == 0) return -1;
    const int n = Digits(text, 0, count);
    text.remove_prefix(count);
    return n;
}

bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// " H:mm", " HH:mm:ss" and the like, optionally with " AM" or " PM"; nothing for an empty text is 00:00.
std::optional<seconds> TimeOfDay(std::string_view t) {
    if (t.empty()) return seconds{0};
    if (!Skip(t, ' ')) return std::nullopt;
    // -1 means a 24-hour time, 0 AM and 1 PM. The suffix is cut off first so that what remains is
    // read alike in both cases.
    int pm = -1;
    if (t.size() > 3 && (t.ends_with(" AM") || t.ends_with(" PM"))) {
        pm = t.ends_with(" PM") ? 1 : 0;
        t.remove_suffix(3);
    }
    int hour = LeadingNumber(t, 2);
    if (hour < 0 || !Skip(t, ':') || t.size() < 2) return std::nullopt;
    const int minute = Digits(t, 0, 2);
    t.remove_prefix(2);
    int second = 0;
    if (!t.empty()) {
        if (!Skip(t, ':') || t.size() != 2) return std::nullopt;
        second = Digits(t, 0, 2);
    }
    if (minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (pm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 counts as 0 before the half-day is added: 12:30 AM becomes 00:30, 12:30 PM stays
        // 12:30 and 9:05 PM becomes 21:05.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return std::nullopt;
    }
    return hours{hour} + minutes{minute} + seconds{second};
}
}  // namespace

std::optional<GameDate> FromMonthDayYearText(std::string_view text) {
    const int m = LeadingNumber(text, 2);
    if (m < 0 || !Skip(text, '/')) return std::nullopt;
    const int d = LeadingNumber(text, 2);
    if (d < 0 || !Skip(text, '/') || text.size() < 4) return std::nullopt;
    const int y = Digits(text, 0, 4);
    if (y < 1) return std::nullopt;
    // What follows the year goes to TimeOfDay, which wants nothing or a leading space; a fifth
    // year digit is therefore refused.
    text.remove_prefix(4);
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    const auto time = TimeOfDay(text);
    if (!ymd.ok() || !time) return std::nullopt;
    return GameDate{local_days{ymd}} + *time;
}

std::optional<GameDate> FromRecordDateText(std::string_view text) {
    if (auto saved = FromDateTimeText(text)) return saved;
    return FromMonthDayYearText(text);
}

}  // namespace Tervalo::GameDates
