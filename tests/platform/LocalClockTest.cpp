/*
 * Pins the local clock to a chosen moment, moves it forwards and back across midnight, and
 * releases it to the system again.
 */
#include <gtest/gtest.h>

#include "platform/time/LocalClock.h"

using namespace std::chrono;
using platform::LocalClock;

namespace {

struct ClockScope {
    // The clock is shared by the whole program, so it is released even when a test stops early.
    ~ClockScope() { LocalClock::UseSystem(); }
};

}  // namespace

TEST(LocalClock, FixedMomentStaysUntilMovedAndCrossesMidnight) {
    ClockScope scope;
    const auto lateEvening = local_days{2026y / January / 4} + 23h + 59min;
    LocalClock::Set(lateEvening);
    EXPECT_TRUE(LocalClock::IsFixed());
    EXPECT_EQ(LocalClock::Now(), lateEvening);
    EXPECT_EQ(LocalClock::Now(), lateEvening);
    LocalClock::Advance(2min);
    EXPECT_EQ(floor<days>(LocalClock::Now()), local_days{2026y / January / 5});
    LocalClock::Advance(-1h);
    // 23:59 plus 2 minutes less an hour is 23:01.
    EXPECT_EQ(LocalClock::Now(), lateEvening - 58min);
}

TEST(LocalClock, ReleasedClockFollowsTheSystem) {
    ClockScope scope;
    LocalClock::Set(local_days{2000y / January / 1});
    LocalClock::UseSystem();
    EXPECT_FALSE(LocalClock::IsFixed());
    EXPECT_GT(LocalClock::Now(), local_days{2020y / January / 1});
}
