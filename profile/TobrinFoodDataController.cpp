/*
 * Moves dog food from the deal in play to the banked food and turns full levels into prizes.
 * AddCurrCardGameDogFoodNumber collects during the deal and may move the display level one row
 * ahead; AddPlayerDogFoodNumber banks at a win, takes one requirement off and lets UnlockLevel
 * pay, mark and, after the last row, start over. The display level, crossed_ and the ignored food
 * serve the in-game bar and are rebuilt by Load, while SaveData stores the rest. Callers must
 * clear the deal's food after banking, or it would be counted twice.
 */
#include "profile/TobrinFoodDataController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "foundation/ConfigTableRead.h"
#include "foundation/ConfigurationDataReader.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PlayerAccount.h"
#include "services/LogEventManager.h"

namespace Tervalo {
namespace {
using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr const char* kLevelTable = "ConfigData/DogFoodLevel/dogfoodlevelConfig";

// Takes 64-bit arguments so that the sum of two 32-bit values is formed without overflow before it
// is clamped.
int32_t SaturatedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), kMax));
}

// A stored count below 0 reads 0.
int32_t StoredCount(std::string_view key) {
    return std::max(QVPlayerPrefs::GetInt(key, 0), 0);
}
}  // namespace

// The table is read in the initializer list because Load needs its row count to check the level
// and size the claim flags.
TobrinFoodDataController::TobrinFoodDataController()
    : DogFoodLevelConfigDatas(ReadTableOrEmpty<DogFoodLevelConfigData>(
          kLevelTable, ConfigurationDataReader::DogFoodLevelDataRead)) {
    Load();
}

void TobrinFoodDataController::Load() {
    currCardGameDogFoodNumber = StoredCount(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber);
    playTotalGetedDogFoodNumber = StoredCount(PrefsKey::TobrinFoodData_PlayTotalGetedDogFoodNumber);
    playerDogFoodNumber = StoredCount(PrefsKey::TobrinFoodData_PlayerDogFoodNumber);
    // Not raised to 0 like the counts: a negative level must reach the range check below, which
    // also clears the claims.
    dogFoodUnlockLv = QVPlayerPrefs::GetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, 0);

    std::optional<std::vector<int>> claims;
    try {
        claims = QVPlayerPrefs::GetInts(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs);
    } catch (const std::exception& e) {
        QVLog::Error(std::string("unreadable ") +
                     std::string(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs) + ": " + e.what());
    }
    const size_t rows = DogFoodLevelConfigDatas.size();
    dogFoodGetedRewardLvs = claims.value_or(std::vector<int>{});
    // A list shorter than the table would leave its last levels without a flag to set, and they would pay
    // again at every later unlock; the missing flags are unclaimed.
    if (dogFoodGetedRewardLvs.size() < rows) dogFoodGetedRewardLvs.resize(rows, 0);

    // A table shorter than the one the progress was saved with: the levels start over, the food stays.
    if (dogFoodUnlockLv != 0 && (dogFoodUnlockLv < 0 || static_cast<size_t>(dogFoodUnlockLv) >= rows)) {
        // UnlockLevel wraps after the last row, so a valid level is at most rows - 1; with 10 rows
        // a stored 10 is already outside.
        QVLog::Warning("dog-food level " + std::to_string(dogFoodUnlockLv) + " is outside the table of " +
                       std::to_string(rows) + " rows; the levels start over");
        dogFoodUnlockLv = 0;
        ClearClaims();
    }
    dogFoodTempLv = dogFoodUnlockLv;
    ignoreDogFoodNumber = 0;
    crossed_ = false;
}

void TobrinFoodDataController::SaveData() const {
    QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber, currCardGameDogFoodNumber);
    QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, playerDogFoodNumber);
    QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, dogFoodUnlockLv);
    QVPlayerPrefs::SetInts(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs, dogFoodGetedRewardLvs);
    QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayTotalGetedDogFoodNumber, playTotalGetedDogFoodNumber);
}

void TobrinFoodDataController::ResetIgnoreDogFoodNumber() {
    dogFoodTempLv = dogFoodUnlockLv;
    ignoreDogFoodNumber = 0;
    crossed_ = false;
}

void TobrinFoodDataController::ResetCurrCardGameDogFoodNumber() {
    // Leaves ignoreDogFoodNumber as it is; ResetIgnoreDogFoodNumber is the call that zeroes it.
    currCardGameDogFoodNumber = 0;
    dogFoodTempLv = dogFoodUnlockLv;
    crossed_ = false;
}

void TobrinFoodDataController::AddCurrCardGameDogFoodNumber(int32_t number) {
    currCardGameDogFoodNumber = SaturatedSum(currCardGameDogFoodNumber, number);
    if (crossed_ || DogFoodLevelConfigDatas.empty()) return;
    const int32_t need = GetCurLevelDogFoodNumber();
    // Example with a requirement of 100 and nothing ignored: 80 banked and 25 in the deal make
    // 105, so the display level moves ahead. The 64-bit sum cannot overflow when the counts are at
    // their limits.
    if (int64_t{currCardGameDogFoodNumber} + playerDogFoodNumber - ignoreDogFoodNumber < need) return;
    crossed_ = true;
    ++dogFoodTempLv;
    ignoreDogFoodNumber = SaturatedSum(ignoreDogFoodNumber, need);
    if (dogFoodTempLv >= GetDogFoodLevelConfigDataCount()) dogFoodTempLv = 0;
}

void TobrinFoodDataController::AddPlayerDogFoodNumber() {
    playerDogFoodNumber = SaturatedSum(playerDogFoodNumber, currCardGameDogFoodNumber);
    const int64_t total = int64_t{playTotalGetedDogFoodNumber} + currCardGameDogFoodNumber;
    playTotalGetedDogFoodNumber = static_cast<int32_t>(std::clamp<int64_t>(total, 0, kMax));
    // A failing analytics call is logged and dropped here, so it cannot stop the unlock below.
    try {
        LogEventManager::Instance().DogFoodLogEvent(playTotalGetedDogFoodNumber);
    } catch (const std::exception& e) {
        QVLog::Error(std::string("dog-food analytics: ") + e.what());
    }
    // Reset after the event, which therefore still reports the capped total.
    if (total >= kMax) playTotalGetedDogFoodNumber = 0;

    if (DogFoodLevelConfigDatas.empty()) return;
    const int32_t need = GetCurLevelDogFoodNumber();
    // One level per win, however much is banked: with 250 banked and a requirement of 100, 150
    // remain for the next row and wait for a later win.
    if (playerDogFoodNumber < need) return;
    playerDogFoodNumber -= need;
    UnlockLevel();
}

void TobrinFoodDataController::UnlockLevel() {
    ++dogFoodUnlockLv;
    dogFoodTempLv = dogFoodUnlockLv;
    crossed_ = false;
    LogEventManager::Instance().DogFod_LevelLogEvent(dogFoodUnlockLv);
    // Every unlocked level whose prize was not taken pays now, the new one among them.
    const int32_t rows = GetDogFoodLevelConfigDataCount();
    for (int32_t i = 0; i < rows && i < dogFoodUnlockLv; ++i) {
        const DogFoodLevelConfigData row = DogFoodLevelConfigDatas[static_cast<size_t>(i)];
        // Claim flags follow the level number of the row, not its position; the first test skips a
        // row whose number is beyond the unlocked level.
        if (row.lv > dogFoodUnlockLv || ChecDogFoodLevelIsGetReward(row.lv)) continue;
        Grant(row);
        // Marked only once Grant has returned, so a prize whose grant throws stays unclaimed.
        SetLevelGetReward(row.lv);
    }
    // Must follow the payout: with 10 rows the tenth unlock first pays level 10, then goes back to
    // level 0 with no claims, so the next round pays again.
    if (dogFoodUnlockLv >= rows) {
        dogFoodUnlockLv = 0;
        dogFoodTempLv = 0;
        ClearClaims();
    }
    // Runs last, so what the hook saves already holds the claims and any wrap.
    if (prizePaid_) prizePaid_();
}

void TobrinFoodDataController::Grant(const DogFoodLevelConfigData& row) {
    switch (row.rewardType) {
        case 0:
        case 1:
        case 2:
            uIMenuRefreshAddPropertyData.PropertyType = row.rewardType;
            uIMenuRefreshAddPropertyData.PropertyNumber = row.rewardNumber;
            uIMenuRefreshAddPropertyData.isRefresUI = true;
            EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData,
                                                     uIMenuRefreshAddPropertyData);
            break;
        case 3:
            PlayerAccount::Current().AddCoin(row.rewardNumber);
            break;
        default:
            break;  // an unknown prize grants nothing; the level still counts as claimed
    }
}

void TobrinFoodDataController::ClearClaims() {
    dogFoodGetedRewardLvs.assign(DogFoodLevelConfigDatas.size(), 0);
}

bool TobrinFoodDataController::CheckDogFoodIsGetReward(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= dogFoodGetedRewardLvs.size()) return false;
    return dogFoodGetedRewardLvs[static_cast<size_t>(index)] != 0;
}

void TobrinFoodDataController::SetLevelGetReward(int32_t level) {
    const int32_t index = level - 1;
    if (index < 0 || static_cast<size_t>(index) >= dogFoodGetedRewardLvs.size()) return;
    dogFoodGetedRewardLvs[static_cast<size_t>(index)] = 1;
}

int32_t TobrinFoodDataController::GetCurLevelDogFoodNumber() const {
    // Without rows the result is 0, which any food would meet, so both adding methods return on an
    // empty table before asking.
    const auto* row = GetLevelDogFoodIndexConfigData(dogFoodUnlockLv);
    return row ? row->foodNumber : 0;
}

int32_t TobrinFoodDataController::GetCurTempLevelDogFoodNumber() const {
    const auto* row = GetLevelDogFoodIndexConfigData(dogFoodTempLv);
    return row ? row->foodNumber : 0;
}

const DogFoodLevelConfigData* TobrinFoodDataController::GetLevelDogFoodIndexConfigData(int32_t index) const {
    if (DogFoodLevelConfigDatas.empty()) return nullptr;
    // A position below 0 has no row either; like one past the end it shows the first.
    if (index < 0 || index >= GetDogFoodLevelConfigDataCount()) return &DogFoodLevelConfigDatas.front();
    return &DogFoodLevelConfigDatas[static_cast<size_t>(index)];
}

int32_t TobrinFoodDataController::GetTempFoodNumber() const {
    const int32_t food = SaturatedSum(currCardGameDogFoodNumber, playerDogFoodNumber);
    // Once crossed, 105 food against a requirement of 100 shows as 5 on the next bar, the same 5
    // that stays banked if the deal is won then.
    return crossed_ ? SaturatedSum(food, -int64_t{GetCurLevelDogFoodNumber()}) : food;
}

}  // namespace Tervalo
