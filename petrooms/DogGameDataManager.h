#pragma once
#include "daily/EverDailyRewardBoxDataController.h"
#include "daily/MissonActivityBoxDataController.h"
#include "daily/MissonDataController.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SingletonComponent.h"
#include "petrooms/TobrinFoodDataController.h"

namespace Tervalo {

// The pet game's data manager. So far what the card table feeds: the dog food of the deal and the per-deal
// dog-tap prize allowance.
class DogGameDataManager : public SingletonComponent<DogGameDataManager> {
public:
    static constexpr const char* kObjectName = "DogGameDataManager";
    static constexpr int DEAL_DOG_PRIZES = 3;

    void ResetOneCardGameTriggerDogGetPropertyNumber() {
        oneCardGameTriggerDogGetPropertyNumber = DEAL_DOG_PRIZES;
    }

    // The home page's continue offer and whether the deal to continue is classic.
    bool GetIsShowUIContinueTheGame() const {
        return QVSdk::QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowUIContinueTheGame, false);
    }
    void SetIsShowUIContinueTheGame(bool b) { QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIContinueTheGame, b); }
    void SetIsContinueClassicGame(bool b) { QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsContinueClassicGame, b); }
    // The draw count of a saved daily deal.
    void SavaDailyDiffculty(int diff) { QVSdk::QVPlayerPrefs::SetInt(PrefsKey::GameData_DailyDiffculty, diff); }
    int LoadDailyDiffculty() const { return QVSdk::QVPlayerPrefs::GetInt(PrefsKey::GameData_DailyDiffculty, 1); }
    // Writes the pet data; so far only the deal's food can be dropped first. Counted for the card table's
    // save points.
    void Save(bool isResetCardGameDogFood) {
        if (isResetCardGameDogFood) tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
        missonDataController.Save();
        missonActivityBoxDataController.Save();
        ++saveCount;
    }

    // Made in this order (each mission holder reads its table when made); loaded in Init.
    TobrinFoodDataController tobrinFoodDataController;
    MissonDataController missonDataController;
    MissonActivityBoxDataController missonActivityBoxDataController;
    EverDailyRewardBoxDataController everDailyRewardBoxDataController;
    int saveCount = 0;
    int oneCardGameTriggerDogGetPropertyNumber = DEAL_DOG_PRIZES;

protected:
    void Init() override {
        missonDataController.Load();
        missonActivityBoxDataController.Load();
    }
};

}  // namespace Tervalo
