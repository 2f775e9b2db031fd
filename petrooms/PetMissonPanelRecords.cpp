/*
 * Connects the missions screen's records interface to the pet game's data manager. Install hands
 * over a provider, and each call made through it is passed on to the manager's instance at that
 * moment, so no record is copied or cached here.
 */
#include "petrooms/PetMissonPanelRecords.h"

#include "daily/MissonPanelRecords.h"
#include "petrooms/DogGameDataManager.h"

namespace Tervalo {
namespace {
class Records final : public MissonPanelRecords {
public:
    MissonDataController& Book() override { return DogGameDataManager::Instance().missonDataController; }
    MissonActivityBoxDataController& Ledger() override {
        return DogGameDataManager::Instance().missonActivityBoxDataController;
    }
    bool GetMissionPanelIsGetReward_History() override {
        return DogGameDataManager::Instance().GetMissionPanelIsGetReward_History();
    }
    void SetMissionPanelIsGetReward_History(bool b) override {
        DogGameDataManager::Instance().SetMissionPanelIsGetReward_History(b);
    }
    // The deal in play keeps its food: this is no save point of the card table.
    void SaveAndFlush() override { DogGameDataManager::Instance().FlushSave(false); }
};
}  // namespace

void PetMissonPanelRecords::Install() {
    // The static object outlives every reference the provider gives out, and a repeated Install
    // provides the same one again.
    static Records records;
    MissonPanelRecords::Provide([]() -> MissonPanelRecords& { return records; });
}

}  // namespace Tervalo
