/*
 * Supplies a pet-data stand-by whose calls all do nothing, so a table without the pet rooms can
 * deal, collect and save through the same interface. Current passes it to the Door as the
 * fallback.
 */
#include "cardtable/TablePetData.h"

namespace Tervalo {

namespace {
class NoPetData final : public TablePetData {
public:
    void ResetOneCardGameTriggerDogGetPropertyNumber() override {}
    void SetIsShowUIContinueTheGame(bool) override {}
    void SetIsContinueClassicGame(bool) override {}
    void ResetCurrCardGameDogFoodNumber() override {}
    void ResetIgnoreDogFoodNumber() override {}
    void CollectCardDogFood(const platform::Vec3&, const platform::Vec3&, int) override {}
    void Save(bool) override {}
    void SavaDailyDiffculty(int) override {}
};
}  // namespace

TablePetData& TablePetData::Current() {
    static NoPetData fallback;
    return Door<TablePetData>::Current(fallback, "pet data");
}

}  // namespace Tervalo
