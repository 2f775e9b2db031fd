#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Tervalo {

// A deal's date: the local wall-clock time, kept apart from the system clock so that no time zone is
// applied twice.
using GameDate = std::chrono::local_seconds;

namespace GameDates {

// The local date and time now, from the settable platform::LocalClock.
GameDate Now();
// 1 January of year 1, the date of a record that has none.
GameDate Earliest();
std::chrono::year_month_day Day(GameDate date);
// "MM/dd/yyyy": two-digit month and day, four-digit year.
std::string ToText(GameDate date);
// Nothing unless the text is a real calendar date in that form.
std::optional<GameDate> FromText(std::string_view text);

// Calendar helpers of the day-bound records (daily challenge, missions, activity weeks).
// A date's calendar day as the numbers the records are kept under, and 00:00 of such a day.
struct DayNumbers {
    int year, month, day;
};
DayNumbers Numbers(GameDate date);
GameDate FromDay(int year, int month, int day);
int DaysInMonth(int year, int month);
// Sunday 0, Monday 1 ... Saturday 6.
int DayOfWeek(GameDate date);
// Monday 00:00 of the week the date lies in; weeks run Monday to Sunday.
GameDate WeekStart(GameDate date);
bool IsSameDay(GameDate a, GameDate b);
// "yyyy-MM-dd HH:mm:ss", the saved form of a record's date and time; read back to the second. Any other
// text, or a moment that is no real date and time, gives nothing.
std::string ToDateTimeText(GameDate date);
std::optional<GameDate> FromDateTimeText(std::string_view text);

}  // namespace GameDates

}  // namespace Tervalo
