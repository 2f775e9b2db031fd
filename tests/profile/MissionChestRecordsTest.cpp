#include <gtest/gtest.h>

#include "profile/DogGameDataManager.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/PetFixture.h"

using namespace Tervalo;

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

}  // namespace
