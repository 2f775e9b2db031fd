// The calendar helpers of the day-bound records and their saved date-and-time text.
#include <gtest/gtest.h>

#include "foundation/GameDate.h"

using namespace std::chrono;
using namespace Tervalo;

namespace {

// The date alone means midnight; time and extra are added on top, so a case can name the last
// second of a day.
GameDate At(year_month_day day, minutes time = 0min, seconds extra = 0s) {
    return GameDate{local_days{day}} + time + extra;
}

// The leap year rule needs both century cases: 2000 divides by 400 and has a 29 February, 2100
// does not. A month outside 1 to 12 answers 0.
TEST(GameDates, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    for (const Case& c : std::vector<Case>{{2026, 1, 31},
                                           {2026, 2, 28},
                                           {2024, 2, 29},
                                           {2000, 2, 29},
                                           {2100, 2, 28},
                                           {2026, 4, 30},
                                           {2026, 12, 31},
                                           {2026, 0, 0},
                                           {2026, 13, 0}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(GameDates::DaysInMonth(c.year, c.month), c.days);
    }
}

// Sunday is weekday 0 but closes the week, so it goes back six days: Sunday 1 March belongs to the
// week of 23 February. Friday 1 January 2027 goes back four, to 28 December. The start is midnight
// whatever the time of day.
TEST(GameDates, WeekdaysCountFromSundayAndWeeksStartOnMonday) {
    struct Case {
        GameDate date;
        int weekday;
        GameDate weekStart;
    };
    const GameDate monday = At(2026y / March / 2);
    for (const Case& c : std::vector<Case>{
             {At(2026y / March / 1, 23h + 59min), 0, At(2026y / February / 23)},
             {monday, 1, monday},
             {At(2026y / March / 4, 12h), 3, monday},
             {At(2026y / March / 8, 23h + 59min, 59s), 0, monday},
             {At(2026y / March / 9), 1, At(2026y / March / 9)},
             {At(2027y / January / 1, 8h), 5, At(2026y / December / 28)},  // across the new year
         }) {
        SCOPED_TRACE(GameDates::ToDateTimeText(c.date));
        EXPECT_EQ(GameDates::DayOfWeek(c.date), c.weekday);
        EXPECT_EQ(GameDates::WeekStart(c.date), c.weekStart);
    }
}

// Elapsed time does not count. Almost 24 hours apart can be the same day, while two minutes across
// midnight are not, and neither is the same month and day of another year.
TEST(GameDates, SameDayIsTheCalendarDate) {
    EXPECT_TRUE(GameDates::IsSameDay(At(2026y / March / 4), At(2026y / March / 4, 23h + 59min, 59s)));
    EXPECT_FALSE(GameDates::IsSameDay(At(2026y / March / 4, 23h + 59min), At(2026y / March / 5, 1min)));
    EXPECT_FALSE(GameDates::IsSameDay(At(2026y / March / 4), At(2025y / March / 4)));
}

// Every field is padded with zeros, so even year 1 gives 19 characters: ten for the date, a space
// and eight for the time.
TEST(GameDates, SavedDateTimeTextReadsBackToTheSecond) {
    for (const GameDate date :
         {At(2026y / March / 4, 9h + 5min, 7s), At(2026y / December / 31, 23h + 59min, 59s),
          At(2024y / February / 29), At(year{1} / January / 1)}) {
        const std::string text = GameDates::ToDateTimeText(date);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.size(), 19u);
        EXPECT_EQ(GameDates::FromDateTimeText(text), date);
    }
    EXPECT_EQ(GameDates::ToDateTimeText(At(2026y / March / 4, 9h + 5min, 7s)), "2026-03-04 09:05:07");
}

// Reading is strict: the whole text must match the saved shape, padding included, and name a real
// date and time. A 30 February, hour 24, second 60 or year 0 is refused instead of being carried
// over, and a stray character at either end spoils the text.
TEST(GameDates, AnyOtherTextIsNoSavedDate) {
    for (const char* text :
         {"", "2026-03-04", "03/04/2026 09:05:07", "3/4/2026 9:05:07 AM", "2026-03-04T09:05:07",
          "2026-3-4 9:05:07", "2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-03-04 24:00:00",
          "2026-03-04 10:60:00", "2026-03-04 10:00:60", "0000-03-04 10:00:00", "2026-03-04 10:00:0x",
          " 2026-03-04 10:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GameDates::FromDateTimeText(text).has_value());
    }
}

}  // namespace
