#pragma once
#include <chrono>

namespace platform {

// The local wall clock that every date in the game reads (deal dates, daily records, allowances, weeks).
// The host leaves it on the system clock; tests fix it to a moment and move it on by hand, so a midnight
// or a new week can be crossed without waiting. A fixed clock does not move by itself.
class LocalClock {
public:
    using TimePoint = std::chrono::local_seconds;

    static TimePoint Now();
    static void Set(TimePoint moment);
    // Moves a fixed clock on (or back, for a negative step); a clock on system time is fixed first.
    static void Advance(std::chrono::seconds step);
    static void UseSystem();
    static bool IsFixed();
};

}  // namespace platform
