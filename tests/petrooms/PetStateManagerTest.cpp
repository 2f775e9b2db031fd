/*
 * Checks how stored food, shower and mood levels become three countdowns in seconds, how a timer
 * task lowers them in real time, and how a time text is filled in. The countdown tests write
 * levels, call StartInit on the one shared manager and read the results back. The manager keeps
 * its countdowns between starts, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/XQTimer.h"
#include "petrooms/PetStateManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/Time.h"
#include "support/Frames.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class PetState : public ::testing::Test {
protected:
    PetState() {
        platform::Time::Reset();
        platform::PrefStore::Instance().Reset();
    }
    ~PetState() override {
        platform::Time::Reset();
        platform::PrefStore::Instance().Reset();
    }
    static void Levels(std::optional<int> food, std::optional<int> shower, std::optional<int> mood) {
        const std::pair<std::string_view, std::optional<int>> levels[] = {
            {PrefsKey::FoodNumber, food}, {PrefsKey::ShowerNumber, shower}, {PrefsKey::MoodNumber, mood}};
        // The key is deleted first, so an empty optional means nothing stored and not the level of
        // the step before.
        for (const auto& [key, value] : levels) {
            QVPlayerPrefs::DeleteKey(key);
            if (value) QVPlayerPrefs::SetInt(key, *value);
        }
    }
    // Counts just the tasks still marked valid; a task that is in the list but no longer valid
    // does not add to the number.
    static size_t Tasks() {
        const auto& tasks = KXFramework::XQTimer::Instance().TimeTasks();
        return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& t) {
            return t->taskName == "PetStateTimer" && t->isVaild;
        }));
    }
    testsupport::WorldFixtureGuard world;
};

// One manager through every step: a countdown whose rule fails keeps what the step before left.
TEST_F(PetState, EachStartRecomputesTheCountdownsWhoseRuleHolds) {
    struct Step {
        const char* name;
        std::optional<int> food, shower, mood;
        int32_t timeFood, timeShower, timeMood;
    };
    // From level 30 up, food and shower give (level - 29) * 300 seconds: 60 gives 31 * 300 = 9300.
    // Mood gives (100 - mood) * 120 when one of the two is at 50 or more and * 60 when both are:
    // 90 * 120 = 10800, but 99 * 60 = 5940. In the third row shower 29 and the mood both miss
    // their rule, so 3300 and 10800 stay from the row before.
    const Step steps[] = {
        {"none stored", {}, {}, {}, 0, 0, 0},
        {"food 60, shower 40, mood 10", 60, 40, 10, 9300, 3300, 10800},
        {"food 30, shower 29: mood needs one level at 50", 30, 29, 0, 300, 3300, 10800},
        {"food 50, shower 50, mood 1: halved", 50, 50, 1, 6300, 6300, 5940},
        {"mood above 100 counts below 0", 50, 50, 150, 6300, 6300, -3000},
        {"levels below 0 read 0 and change nothing", -40, -1, -5, 6300, 6300, -3000},
        {"a huge food level stops at the limit", kMax, 30, 0, kMax, 300, 12000},
        {"a huge mood level stops at the lower limit", 50, 50, kMax, 6300, 6300, kMin},
        {"huge both, no mood at all", kMax, kMax, 0, kMax, kMax, 6000},
    };
    auto& pet = PetStateManager::Instance();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Levels(s.food, s.shower, s.mood);
        pet.StartInit();
        EXPECT_EQ(pet.GetPetStateTime(0), s.timeFood);
        EXPECT_EQ(pet.GetPetStateTime(1), s.timeShower);
        EXPECT_EQ(pet.GetPetStateTime(2), s.timeMood);
        // An index just outside 0 to 2 reads as 0.
        EXPECT_EQ(pet.GetPetStateTime(3), 0);
        EXPECT_EQ(pet.GetPetStateTime(-1), 0);
    }
}

TEST_F(PetState, TheTaskTicksOnRealTimeAndIsNeverDoubled) {
    Levels(30, 31, 200);  // 300, 600 and no mood rule: mood stays 0
    auto& pet = PetStateManager::Instance();
    pet.StartInit();
    // The second start must not leave two live tasks, which would take two seconds off for each
    // one that passes.
    pet.StartInit();
    // Quarter seconds add up exactly, so three seconds are three ticks.
    testsupport::StepFrames(1, 0.25);
    EXPECT_EQ(Tasks(), 1u);
    EXPECT_EQ(KXFramework::XQTimer::Instance().TimeTasks().size(), 1u);
    // Real seconds count even with the game's time stopped.
    platform::Time::SetTimeScale(0);
    testsupport::StepFrames(11, 0.25);
    EXPECT_EQ(pet.time_food, 297);
    EXPECT_EQ(pet.time_shower, 597);
    EXPECT_EQ(pet.time_mood, 0);
    // A resting host steps no frame for the countdowns; the next frame counts the whole rest.
    platform::Time::AllowRest(4.75);
    testsupport::StepFrames(1, 5.0);
    EXPECT_EQ(pet.time_food, 292);
    EXPECT_EQ(pet.time_shower, 592);
    EXPECT_FALSE(KXFramework::XQTimer::Instance().GetTimerTask("PetStateTimer")->wakesHost);
    // A countdown below 0 is left as it is.
    Levels(50, 50, 110);
    pet.StartInit();
    // Two seconds go by, which would bring a countdown that still ran to -602.
    testsupport::StepFrames(8, 0.25);
    EXPECT_EQ(pet.time_mood, -600);
    EXPECT_EQ(Tasks(), 1u);
}

TEST_F(PetState, TheTimeTextReplacesEveryMarkWithHoursAndMinutes) {
    struct Case {
        const char* text;
        int seconds;
        const char* shown;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: the seconds are dropped, nothing is padded
    // to two digits, and a minus sign leads. A mark without its closing bracket stays plain text.
    const Case cases[] = {
        {"[h:m]", 3725, "-1:2"},
        {"in [h:m] and [h:m]!", 59, "in -0:0 and -0:0!"},
        {"[h:m]", 36000 + 59 * 60 + 59, "-10:59"},
        {"no mark", 3725, "no mark"},
        {"[h:m", 3725, "[h:m"},
    };
    for (const Case& c : cases) EXPECT_EQ(PetStateManager::GetTMstr(c.text, c.seconds), c.shown) << c.text;
}

}  // namespace
