#include <gtest/gtest.h>

#include "daily/MissonActivityBoxDataController.h"
#include "daily/MissonPanelRecords.h"
#include "petrooms/DogGameDataManager.h"
#include "petrooms/PetFixture.h"

using namespace Tervalo;

namespace {

class PetMissonPanelRecords : public pettest::PetFixture {};

// The missions screen reaches the data manager's own holders, and its save after a paid chest reaches the
// disk: a restart neither opens the chest again nor forgets the first prize.
TEST_F(PetMissonPanelRecords, AreTheDataManagersAndTheirSaveSurvivesARestart) {
    auto& pet = DogGameDataManager::Instance();
    auto& records = MissonPanelRecords::Current();
    EXPECT_EQ(&records.Book(), &pet.missonDataController);
    EXPECT_EQ(&records.Ledger(), &pet.missonActivityBoxDataController);
    records.Ledger().SetEverDayActivityBoxGetRewards(0, 1);
    records.Ledger().SetEverWeekActivityBoxGetRewards(1, 1);
    records.SetMissionPanelIsGetReward_History(true);
    EXPECT_TRUE(pet.GetMissionPanelIsGetReward_History());
    records.SaveAndFlush();

    Restart();
    auto& again = DogGameDataManager::Instance();
    EXPECT_TRUE(again.GetMissionPanelIsGetReward_History());
    EXPECT_EQ(again.missonActivityBoxDataController.GetEverDayActivityBoxGetRewards(0), 1);
    EXPECT_EQ(again.missonActivityBoxDataController.GetEverWeekActivityBoxGetRewards(1), 1);
}

}  // namespace
