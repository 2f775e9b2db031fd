#pragma once
#include <chrono>
#include <cstdint>

#include "foundation/DailyAwardStruct.h"
#include "foundation/SingletonComponent.h"
#include "profile/EverDailyRewardBoxDataController.h"
#include "profile/GamePropertyData.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/MissonDataController.h"
#include "profile/TobrinFoodDataController.h"
#include "profile/TobrinSettingDataController.h"

namespace Tervalo {

// The pet game's data manager: the prop inventory, the dog-tap prize allowances (per deal and per day), the
// won-deal count, the first-reward history flags and the data controllers of the pet game and the daily
// features. It loads them all when it is created and writes them all in one save, which the card table runs
// at its save points; the preference flags of the home page, the continue dialog and the daily deal are read
// and written at once. Only the prize mends flush (see FlushSave).
class DogGameDataManager : public SingletonComponent<DogGameDataManager> {
public:
    static constexpr const char* kObjectName = "DogGameDataManager";
    static constexpr int32_t DefultOndDayGameTriggerDogGetPropertyNumber = 3;

    // Dog-tap prize allowances. A new deal gets 3 per deal and reloads the day's (3 on a later day; a clock
    // that reads an earlier day than the allowance's keeps what is left, with one info line). The day's
    // allowance belongs to the day it was counted: it reads 3 once the clock passes into a later day, and a
    // save stores it under its own day.
    void ResetOneCardGameTriggerDogGetPropertyNumber();
    // A resumed deal takes its stored per-deal allowance when it was stored today.
    void ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber();
    // Spend one; neither tests for 0 (the caller does). The per-day spend stores both allowances and today.
    void ReduceTriggerDogGetPropertyNumber() { --oneCardGameTriggerDogGetPropertyNumber; }
    void ReduceOndDayGameTriggerDogGetPropertyNumber();
    int32_t GetOneCardGameTriggerDogGetPropertyNumber() const {
        return oneCardGameTriggerDogGetPropertyNumber;
    }
    int32_t GetOndDayGameTriggerDogGetPropertyNumber() const;

    // Prop states of the deal in play (2 normal, 1 unlimited, 0 banned); stored by the next save.
    void SetMagicPropertyState(int32_t state) { gamePropertyData.MagicPropertyState = state; }
    void SetHintPropertyState(int32_t state) { gamePropertyData.HintPropertyState = state; }
    void SetUndoPropertyState(int32_t state) { gamePropertyData.UndoPropertyState = state; }
    void SetNormalDealPropertyState();

    // One more won deal; from 2147483646 on the count goes to 100.
    void AddGameComplete();
    int32_t GetGameCompleteTime() const { return gameCompleteTime; }
    bool GetDailyIsGetReward_History() const { return dailyIsGetReward_History; }
    // A prize's kind: the prop count (Magic, Hint, Undo) or the coin balance (Coin) before a grant, and the
    // grant of an amount of one of those four; any other kind counts and adds nothing.
    int32_t PrizeCount(AwardType kind) const;
    void AddPrize(AwardType kind, int32_t number);
    bool GetMissionPanelIsGetReward_History() const { return missionPanelIsGetReward_History; }
    void SetDailyIsGetReward_History(bool b) { dailyIsGetReward_History = b; }
    void SetMissionPanelIsGetReward_History(bool b) { missionPanelIsGetReward_History = b; }

    // Preference flags, read and written at once (without a flush).
    bool GetIsShowUIContinueTheGame() const;
    void SetIsShowUIContinueTheGame(bool b);
    bool GetIsContinueClassicGame() const;
    void SetIsContinueClassicGame(bool b);
    // True until the daily-tasks unlock notice has been shown.
    bool GetIsShowUIEveryTaskUnLock() const;
    void SetIsShowUIEveryTaskUnLock();
    bool GetIsShowPlayGameGuid() const;
    void SetIsShowPlayGameGuid(bool b);
    // The draw count of a saved daily deal.
    void SavaDailyDiffculty(int32_t diff);
    int32_t LoadDailyDiffculty() const;

    // Writes everything, without flushing. The card table passes true unless the deal is in play, which
    // drops the deal's food first.
    void Save(bool isResetCardGameDogFood);
    // Save, then flush, so a prize reaches the disk with its claim; a refused flush is one error line and
    // the data stay set.
    void FlushSave(bool isResetCardGameDogFood);

    GamePropertyData gamePropertyData;
    // Made in this order (each holder reads its table when made); the daily holders load in Init.
    TobrinFoodDataController tobrinFoodDataController;
    MissonDataController missonDataController;
    MissonActivityBoxDataController missonActivityBoxDataController;
    TobrinSettingDataController tobrinSettingDataController;
    EverDailyRewardBoxDataController everDailyRewardBoxDataController;
    // Dog-tap prizes left in the deal in play; 3 from creation until a deal is reset or resumed.
    int32_t oneCardGameTriggerDogGetPropertyNumber = DefultOneCardGameTriggerDogGetPropertyNumber;
    // Saves run, for the card table's save points.
    int saveCount = 0;

protected:
    void Init() override;

private:
    static constexpr int32_t DefultOneCardGameTriggerDogGetPropertyNumber = 3;
    // The stored allowance after the date rule: 3 for no date or an earlier day, the stored count for today,
    // a later day or a date that does not parse; day becomes the allowance's day.
    static int32_t AllowanceByDate(int32_t stored, std::chrono::year_month_day& day);
    void LoadOndDayGameTriggerDogGetPropertyNumber();
    void StoreAllowances() const;

    int32_t ondDayGameTriggerDogGetPropertyNumber = DefultOndDayGameTriggerDogGetPropertyNumber;
    std::chrono::year_month_day allowanceDay{};
    int32_t gameCompleteTime = 0;
    bool dailyIsGetReward_History = false;
    bool missionPanelIsGetReward_History = false;
};

}  // namespace Tervalo
