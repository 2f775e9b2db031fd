#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/DogFoodLevelConfigData.h"
#include "profile/UIMenuRefreshAddPropertyData.h"

namespace Tervalo {

// Dog-food progress. Marked cards that reach a foundation give food to the deal in play; a won deal banks
// it toward the level being filled, and a level whose requirement is met unlocks and pays its prize. Row i
// of the level table is the level being filled while i levels are unlocked; level numbers start at 1.
//
// Numbers stop at the 32-bit limits. The display level (the row the in-game bar fills) moves ahead of the
// unlocked level at most once per deal: a win unlocks at most one level, so later food of the deal fills
// that next bar past its maximum, as after a resume.
class TobrinFoodDataController {
public:
    // Reads the level table (a missing or bad table: one error line and no rows; food then counts but no
    // level is crossed or unlocked), then the stored progress.
    TobrinFoodDataController();

    // Stores the deal's food, the banked food, the unlocked level, the claimed list and the lifetime total,
    // without flushing.
    void SaveData() const;

    bool CheckIsShowUIQuitCardGameLostDogFoodPanel() const { return currCardGameDogFoodNumber > 0; }
    void ResetIgnoreDogFoodNumber();
    // Food of the deal in play; only numbers change (no message, no store write).
    void AddCurrCardGameDogFoodNumber(int32_t number);
    void ResetCurrCardGameDogFoodNumber();
    // Banks the deal's food at a win (the caller clears the deal's food afterwards) and unlocks the level
    // being filled when the banked food meets its requirement. An unlock pays every unclaimed prize of the
    // unlocked levels, marks them claimed and then runs the prize-paid hook.
    void AddPlayerDogFoodNumber();

    bool CheckDogFoodLevelIsLock(int32_t level) const { return dogFoodUnlockLv < level; }
    bool ChecDogFoodLevelIsGetReward(int32_t level) const { return CheckDogFoodIsGetReward(level - 1); }
    bool CheckDogFoodIsGetReward(int32_t index) const;
    void SetLevelGetReward(int32_t level);
    bool CheckLevelIsShowRewardIcon(int32_t level) const { return level == dogFoodUnlockLv + 1; }
    // Requirements of the rows at the unlocked and at the display level (0 without rows).
    int32_t GetCurLevelDogFoodNumber() const;
    int32_t GetCurTempLevelDogFoodNumber() const;
    const DogFoodLevelConfigData* GetLevelDogFoodLevelConfigData(int32_t level) const {
        return GetLevelDogFoodIndexConfigData(level - 1);
    }
    // Nothing without rows; the first row for a position past the end.
    const DogFoodLevelConfigData* GetLevelDogFoodIndexConfigData(int32_t index) const;
    // The in-game bar's value: the deal's and the banked food, less the unlocked level's requirement once
    // the display level has moved ahead.
    int32_t GetTempFoodNumber() const;
    int32_t GetDogFoodLevelConfigDataCount() const {
        return static_cast<int32_t>(DogFoodLevelConfigDatas.size());
    }

    int32_t GetCurrCardGameDogFoodNumber() const { return currCardGameDogFoodNumber; }
    int32_t GetPlayerDogFoodNumber() const { return playerDogFoodNumber; }
    int32_t GetDogFoodUnlockLv() const { return dogFoodUnlockLv; }
    int32_t GetDogFoodTempLv() const { return dogFoodTempLv; }
    int32_t GetPlayTotalGetedDogFoodNumber() const { return playTotalGetedDogFoodNumber; }
    const std::vector<int32_t>& GetDogFoodGetedRewardLvs() const { return dogFoodGetedRewardLvs; }

    // Run after an unlock has paid its prizes; the owner puts prize and claim on disk together.
    void SetPrizePaidHook(std::function<void()> hook) { prizePaid_ = std::move(hook); }

    std::vector<DogFoodLevelConfigData> DogFoodLevelConfigDatas;
    // The one payload of every prop prize.
    UIMenuRefreshAddPropertyData uIMenuRefreshAddPropertyData;

private:
    void Load();
    void UnlockLevel();
    void Grant(const DogFoodLevelConfigData& row);
    void ClearClaims();

    int32_t currCardGameDogFoodNumber = 0;
    int32_t playerDogFoodNumber = 0;
    int32_t dogFoodUnlockLv = 0;
    int32_t dogFoodTempLv = 0;
    int32_t ignoreDogFoodNumber = 0;
    int32_t playTotalGetedDogFoodNumber = 0;
    std::vector<int32_t> dogFoodGetedRewardLvs;
    // The display level moved ahead in this deal.
    bool crossed_ = false;
    std::function<void()> prizePaid_;
};

}  // namespace Tervalo
