#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/GameDate.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "services/MyGameAnalytics.h"

namespace testsupport {

inline Tervalo::GameDate At(std::chrono::year_month_day day,
                            std::chrono::minutes time = std::chrono::minutes{0}) {
    return Tervalo::GameDate{std::chrono::local_days{day}} + time;
}

// Each daily test starts with an empty store, the daily test tables, no events sent, the frame clock at 0
// and the local clock fixed on Wednesday 4 March 2026 at noon; all of it is released afterwards. Done in the
// constructor, so holders that the test fixtures own read the test tables.
class DailyFixture : public ::testing::Test {
protected:
    static inline const std::string kTables = std::string(KLONDIKE_TEST_DATA) + "/daily/tables";

    DailyFixture() {
        using namespace std::chrono;
        platform::PrefStore::Instance().Reset();
        platform::Resources::SetRoots({kTables});
        platform::Time::Reset();
        platform::LocalClock::Set(At(2026y / March / 4, 12h));
        Tervalo::MyGameAnalytics::ClearSent();
    }
    ~DailyFixture() override {
        platform::LocalClock::UseSystem();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
        platform::PrefStore::Instance().Reset();
        platform::Time::Reset();
        Tervalo::MyGameAnalytics::ClearSent();
    }
    static void SetClock(Tervalo::GameDate moment) { platform::LocalClock::Set(moment); }
    static const std::vector<std::string>& Sent() { return Tervalo::MyGameAnalytics::Sent(); }
    static void ClearSent() { Tervalo::MyGameAnalytics::ClearSent(); }
};

}  // namespace testsupport
