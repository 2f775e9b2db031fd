#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/PetFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using namespace std::chrono;

namespace {

class MissionChestRecords : public pettest::PetFixture {};

// The missions screen's save after a paid chest reaches the disk: a restart neither opens the chest again
// nor forgets the first prize.
TEST_F(MissionChestRecords, AFlushedClaimSurvivesARestart) {
    auto& pet = DogGameDataManager::Instance();
    pet.missonActivityBoxDataController.SetEverDayActivityBoxGetRewards(0, 1);
    pet.missonActivityBoxDataController.SetEverWeekActivityBoxGetRewards(1, 1);
    pet.SetMissionPanelIsGetReward_History(true);
    pet.FlushSave(false);

    Restart();
    auto& again = DogGameDataManager::Instance();
    EXPECT_TRUE(again.GetMissionPanelIsGetReward_History());
    EXPECT_EQ(again.missonActivityBoxDataController.GetEverDayActivityBoxGetRewards(0), 1);
    EXPECT_EQ(again.missonActivityBoxDataController.GetEverWeekActivityBoxGetRewards(1), 1);
}

// What a player can take on one day: every finished mission, every chest whose points are there. Returns
// how many were paid.
int ClaimEverything(DogGameDataManager& pet) {
    int paid = 0;
    auto& book = pet.missonDataController;
    auto& chests = pet.missonActivityBoxDataController;
    for (const auto& misson : book.MissonDatas) paid += book.ClaimMisson(misson, chests) ? 1 : 0;
    for (int i = 0; i < MissonActivityBoxDataController::kDailyChests; ++i)
        if (!chests.GetEverDayActivityBoxGetRewards(i) &&
            chests.EverDayActivity() >=
                chests.MissonActivityBoxDatas[static_cast<size_t>(i)].requireActivityNumber) {
            chests.SetEverDayActivityBoxGetRewards(i, 1);
            ++paid;
        }
    for (int i = 0; i < MissonActivityBoxDataController::kWeeklyChests; ++i)
        if (!chests.GetEverWeekActivityBoxGetRewards(i) &&
            chests.EverWeekActivity() >=
                chests.MissonActivityBoxDatas[static_cast<size_t>(i + 3)].requireActivityNumber) {
            chests.SetEverWeekActivityBoxGetRewards(i, 1);
            ++paid;
        }
    pet.FlushSave(false);
    return paid;
}

// The clock moved back a day, put right, a week ahead and back again, with and without a restart between:
// the records only ever move on to a later day or week, and nothing is claimed twice.
TEST_F(MissionChestRecords, AClockMovedBackAndForthClaimsNothingTwice) {
    UseTables(pettest::Data(), std::string(KLONDIKE_TEST_DATA) + "/daily/tables");
    struct Step {
        const char* name;
        local_time<minutes> clock;
        bool restart;
        bool play;  // one hint and one daily medal: missions 3 and 7, 35 points
        bool spendDog;
        int paid;
        int dayPoints, weekPoints, dayChest0, dogAllowance;
        const char* storedDay;
        bool noted;  // the info line about a clock behind the records
    };
    const auto wed = local_days{2026y / January / 7};
    const Step steps[] = {
        {"Wednesday: play, claim two missions and a chest", wed + 12h, false, true, true, 3, 35, 35, 1, 2,
         "2026-01-07", false},
        {"back to Tuesday in the run", wed - days{1} + 12h, false, true, false, 0, 35, 35, 1, 2, "2026-01-07",
         true},
        {"Tuesday after a restart", wed - days{1} + 13h, true, false, false, 0, 35, 35, 1, 2, "2026-01-07",
         true},
        {"Wednesday again", wed + 14h, true, true, false, 0, 35, 35, 1, 2, "2026-01-07", false},
        {"a week ahead: a new day and week", wed + days{7} + 9h, true, true, true, 3, 35, 35, 1, 2,
         "2026-01-14", false},
        {"back to the first Wednesday", wed + 15h, true, true, false, 0, 35, 35, 1, 2, "2026-01-14", true},
        // Told once a run: the records already said so.
        {"back in the run to the Monday before", wed - days{2} + 9h, false, false, false, 0, 35, 35, 1, 2,
         "2026-01-14", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        platform::LocalClock::Set(s.clock);
        testsupport::LogCapture log;
        if (s.restart) Restart();
        auto& pet = DogGameDataManager::Instance();
        if (s.spendDog) pet.ReduceOndDayGameTriggerDogGetPropertyNumber();
        if (s.play) {
            pet.missonDataController.SetMissonArchiveData(MissonType::UseHintPropertyTime, 1);
            pet.missonDataController.SetMissonArchiveData(MissonType::CollectionMedalNumber, 1);
        }
        EXPECT_EQ(ClaimEverything(pet), s.paid);
        EXPECT_EQ(pet.missonActivityBoxDataController.EverDayActivity(), s.dayPoints);
        EXPECT_EQ(pet.missonActivityBoxDataController.EverWeekActivity(), s.weekPoints);
        EXPECT_EQ(pet.missonActivityBoxDataController.GetEverDayActivityBoxGetRewards(0), s.dayChest0);
        EXPECT_EQ(pet.GetOndDayGameTriggerDogGetPropertyNumber(), s.dogAllowance);
        EXPECT_EQ(QVSdk::QVPlayerPrefs::GetString(PrefsKey::GameMissonData_EverDayActivitySaveArchiveDate)
                      .substr(0, 10),
                  s.storedDay);
        EXPECT_EQ(QVSdk::QVPlayerPrefs::GetString(PrefsKey::GameMissonData_SaveArchiveDate).substr(0, 10),
                  s.storedDay);
        EXPECT_EQ(log.Contains("the clock reads a day before"), s.noted);
    }
}

}  // namespace
