/*
 * Answers with a fixed moment when one is set and with the system's local time otherwise.
 */
#include "platform/time/LocalClock.h"

#include <ctime>
#include <optional>

namespace platform {

using namespace std::chrono;

namespace {

// Empty means the clock follows the system.
std::optional<LocalClock::TimePoint>& Fixed() {
    static std::optional<LocalClock::TimePoint> fixed;
    return fixed;
}

LocalClock::TimePoint SystemNow() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace

LocalClock::TimePoint LocalClock::Now() {
    return Fixed() ? *Fixed() : SystemNow();
}

void LocalClock::Set(TimePoint moment) {
    Fixed() = moment;
}

void LocalClock::Advance(seconds step) {
    // Now reads the fixed moment or the system time, so either way the result is fixed.
    Fixed() = Now() + step;
}

void LocalClock::UseSystem() {
    Fixed().reset();
}

bool LocalClock::IsFixed() {
    return Fixed().has_value();
}

}  // namespace platform
