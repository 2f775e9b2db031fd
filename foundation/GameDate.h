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
// Whether a's calendar day comes after b's: the one test by which a day-bound record starts afresh, so a
// clock turned back keeps the record it has.
bool IsLaterDay(GameDate a, GameDate b);
// "yyyy-MM-dd HH:mm:ss", the saved form of a record's date and time; read back to the second. Any other
// text, or a moment that is no real date and time, gives nothing.
std::string ToDateTimeText(GameDate date);
std::optional<GameDate> FromDateTimeText(std::string_view text);
// The form the original app wrote: "M/d/yyyy" (one or two digits for month and day), optionally followed
// by " H:mm" or " H:mm:ss" and optionally " AM" / " PM" (then the hour runs 1 to 12). Nothing otherwise.
std::optional<GameDate> FromMonthDayYearText(std::string_view text);
// A stored record's date: the saved form, else the original's; nothing for any other text.
std::optional<GameDate> FromRecordDateText(std::string_view text);

}  // namespace GameDates

}  // namespace Tervalo
