#pragma once
#include "foundation/Door.h"
#include "platform/math/Math.h"

namespace Tervalo {

// The pet game's counters the card table feeds (DogGameDataManager and its TobrinFoodDataController, in the
// pet rooms, which provide them at start-up). Without a provider nothing is counted or kept (one warning).
class TablePetData {
public:
    virtual ~TablePetData() = default;
    // A new deal's allowance of dog-tap prizes.
    virtual void ResetOneCardGameTriggerDogGetPropertyNumber() = 0;
    // A deal starts: the home page offers to continue it, and the deal's food starts from nothing.
    virtual void SetIsShowUIContinueTheGame(bool show) = 0;
    virtual void SetIsContinueClassicGame(bool classic) = 0;
    virtual void ResetCurrCardGameDogFoodNumber() = 0;
    virtual void ResetIgnoreDogFoodNumber() = 0;
    // A card carrying dog food reached a foundation from pile stackID: the deal's food counts it and the
    // top bar flies it in from startPos by way of tweenPos (world points).
    virtual void CollectCardDogFood(const platform::Vec3& startPos, const platform::Vec3& tweenPos,
                                    int stackID) = 0;
    // The save points: the pet data (dropping the deal's food first when asked) and a daily deal's draw
    // count.
    virtual void Save(bool isResetCardGameDogFood) = 0;
    virtual void SavaDailyDiffculty(int diff) = 0;

    static void Provide(Door<TablePetData>::Provider provider) {
        Door<TablePetData>::Provide(std::move(provider));
    }
    static TablePetData& Current();
};

}  // namespace Tervalo
