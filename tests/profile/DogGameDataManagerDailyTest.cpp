// The pet data manager makes, loads and saves the daily missions and activity chests.
#include <chrono>

#include "foundation/QVPlayerPrefs.h"
#include "profile/DailyFixture.h"
#include "profile/DogGameDataManager.h"
#include "support/Frames.h"

using namespace std::chrono;
using QVSdk::QVPlayerPrefs;
using Tervalo::DogGameDataManager;
using testsupport::At;

namespace {

class PetDataDailyTest : public testsupport::DailyFixture {
protected:
    testsupport::WorldFixtureGuard world;
};

TEST_F(PetDataDailyTest, CreationLoadsTodaysMissionsAndChestsAndSaveWritesThem) {
    // Missions and activity each keep a date of their own; both name the current day, so the
    // stored progress still counts.
    QVPlayerPrefs::SetString("GameMissonData_SaveArchiveDate", "2026-03-04 09:00:00");
    QVPlayerPrefs::SetString("GameMissonData_EverDayMissonArchiveData",
                             R"({"GameCompleteTime":2,"MissonDataGetRewardStates":[1]})");
    QVPlayerPrefs::SetString("GameMissonData_EverDayActivitySaveArchiveDate", "2026-03-04 09:00:00");
    QVPlayerPrefs::SetInt("GameMissonData_EverDayActivityData", 30);
    QVPlayerPrefs::SetString("GameMissonData_EverDayActivityBoxGetRewards", "1,0,0");

    // This first call creates the manager, which loads on creation, so the preferences above have
    // to be in place by now.
    auto& pet = DogGameDataManager::Instance();
    EXPECT_EQ(pet.missonDataController.GetMissonArchiveData(0), 2);
    EXPECT_EQ(pet.missonDataController.GetMissionGetRewardState(0), 1);
    EXPECT_EQ(pet.missonActivityBoxDataController.EverDayActivity(), 30);
    EXPECT_EQ(pet.missonActivityBoxDataController.GetEverDayActivityBoxGetRewards(0), 1);
    EXPECT_EQ(pet.everDailyRewardBoxDataController.GetDatasWeight().size(), 3u);

    // Adds to the progress rather than replacing it: the stored 2 becomes 3 in the saved text.
    pet.missonDataController.SetMissonArchiveData(0, 1);
    // Feeds the day's and the week's activity at once: the day goes from 30 to 40, the week, with
    // nothing stored, from 0 to 10.
    pet.missonActivityBoxDataController.AddActivity(10);
    // Later on the same day, so the saved dates show the time of the save and no change of day
    // resets the progress.
    SetClock(At(2026y / March / 4, 13h));
    pet.Save(true);
    EXPECT_EQ(QVPlayerPrefs::GetString("GameMissonData_SaveArchiveDate"), "2026-03-04 13:00:00");
    EXPECT_NE(
        QVPlayerPrefs::GetString("GameMissonData_EverDayMissonArchiveData").find("\"GameCompleteTime\":3"),
        std::string::npos);
    EXPECT_EQ(QVPlayerPrefs::GetInt("GameMissonData_EverDayActivityData"), 40);
    EXPECT_EQ(QVPlayerPrefs::GetInt("GameMissonData_EverWeekActivityData"), 10);
    EXPECT_EQ(QVPlayerPrefs::GetString("GameMissonData_EverWeekActivitySaveArchiveDate"),
              "2026-03-04 13:00:00");
}

}  // namespace
