#include "profile/DogGameDataManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GameDate.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PlayerAccount.h"

namespace Tervalo {
namespace {
using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

// A stored allowance outside 0 to 3 reads into it.
int32_t Allowance(int32_t stored) {
    return std::clamp(stored, 0, DogGameDataManager::DefultOndDayGameTriggerDogGetPropertyNumber);
}

// The allowance date: "MM/dd/yyyy" as every deal date (one digit for month or day reads too), with or without
// a time of day after it.
std::optional<std::chrono::year_month_day> AllowanceDate(std::string_view text) {
    const auto date = GameDates::FromMonthDayYearText(text);
    if (!date) return std::nullopt;
    return GameDates::Day(*date);
}

std::chrono::year_month_day Today() {
    return GameDates::Day(GameDates::Now());
}
}  // namespace

int32_t DogGameDataManager::PrizeCount(AwardType kind) const {
    switch (kind) {
        case AwardType::Magic:
            return gamePropertyData.MagicNumber;
        case AwardType::Hint:
            return gamePropertyData.HintNumber;
        case AwardType::Undo:
            return gamePropertyData.UndoNumber;
        case AwardType::Coin:
            // The scene's balance writes every change to the stored value, so this is the balance with or
            // without a scene.
            return QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0);
        default:
            return 0;
    }
}

void DogGameDataManager::AddPrize(AwardType kind, int32_t number) {
    switch (kind) {
        case AwardType::Magic:
            gamePropertyData.AddMagic(number);
            break;
        case AwardType::Hint:
            gamePropertyData.AddHint(number);
            break;
        case AwardType::Undo:
            gamePropertyData.AddCancel(number);
            break;
        case AwardType::Coin:
            PlayerAccount::Current().AddCoin(number);
            break;
        default:
            break;
    }
}

void DogGameDataManager::Init() {
    gamePropertyData = GamePropertyData::LoadData();
    LoadOndDayGameTriggerDogGetPropertyNumber();
    // The dog-food controller, created with the manager, has read its table and progress.
    tobrinFoodDataController.SetPrizePaidHook([this] { FlushSave(false); });
    // The mission and activity-chest holders, created with the manager, have read their tables.
    // The card-style controller, created with the manager, has read its price table.
    // So has the daily reward box holder.
    missonDataController.Load();
    missonActivityBoxDataController.Load();
    tobrinSettingDataController.Load();
    gameCompleteTime = std::max(QVPlayerPrefs::GetInt(PrefsKey::GameData_GameCompleteTime, 0), 0);
    dailyIsGetReward_History = QVPlayerPrefs::GetBool(PrefsKey::GameData_DailyIsGetReward_History, false);
    missionPanelIsGetReward_History =
        QVPlayerPrefs::GetBool(PrefsKey::GameData_MissionPanelIsGetReward_History, false);
}

int32_t DogGameDataManager::AllowanceByDate(int32_t stored, std::chrono::year_month_day& day) {
    day = Today();
    const std::string text =
        QVPlayerPrefs::GetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate, "");
    if (text.empty()) return DefultOndDayGameTriggerDogGetPropertyNumber;
    const auto date = AllowanceDate(text);
    if (!date) return stored;
    // Only a later day gives a fresh allowance: a clock turned back keeps what is left.
    if (*date < day) return DefultOndDayGameTriggerDogGetPropertyNumber;
    if (*date > day)
        QVLog::Info("the clock reads a day before the dog's prize allowance's day " + text +
                    ": the allowance is kept as it is");
    day = *date;
    return stored;
}

void DogGameDataManager::LoadOndDayGameTriggerDogGetPropertyNumber() {
    ondDayGameTriggerDogGetPropertyNumber = AllowanceByDate(
        Allowance(QVPlayerPrefs::GetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber,
                                        DefultOndDayGameTriggerDogGetPropertyNumber)),
        allowanceDay);
}

int32_t DogGameDataManager::GetOndDayGameTriggerDogGetPropertyNumber() const {
    return Today() > allowanceDay ? DefultOndDayGameTriggerDogGetPropertyNumber
                                  : ondDayGameTriggerDogGetPropertyNumber;
}

void DogGameDataManager::StoreAllowances() const {
    QVPlayerPrefs::SetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber,
                          oneCardGameTriggerDogGetPropertyNumber);
    QVPlayerPrefs::SetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber,
                          ondDayGameTriggerDogGetPropertyNumber);
    // The day the allowance was counted, never the clock's: an evening's allowance saved after midnight
    // stays the evening's.
    QVPlayerPrefs::SetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate,
                             GameDates::ToText(GameDate{std::chrono::local_days{allowanceDay}}));
}

void DogGameDataManager::ResetOneCardGameTriggerDogGetPropertyNumber() {
    oneCardGameTriggerDogGetPropertyNumber = DefultOneCardGameTriggerDogGetPropertyNumber;
    LoadOndDayGameTriggerDogGetPropertyNumber();
}

void DogGameDataManager::ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber() {
    std::chrono::year_month_day day{};
    oneCardGameTriggerDogGetPropertyNumber = AllowanceByDate(
        Allowance(QVPlayerPrefs::GetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber, 0)), day);
}

void DogGameDataManager::ReduceOndDayGameTriggerDogGetPropertyNumber() {
    // The first spend of a new day spends from that day's allowance.
    if (Today() > allowanceDay) {
        ondDayGameTriggerDogGetPropertyNumber = DefultOndDayGameTriggerDogGetPropertyNumber;
        allowanceDay = Today();
    }
    --ondDayGameTriggerDogGetPropertyNumber;
    StoreAllowances();
}

void DogGameDataManager::SetNormalDealPropertyState() {
    SetMagicPropertyState(2);
    SetHintPropertyState(2);
    SetUndoPropertyState(2);
}

void DogGameDataManager::AddGameComplete() {
    gameCompleteTime =
        gameCompleteTime >= std::numeric_limits<int32_t>::max() - 1 ? 100 : gameCompleteTime + 1;
}

bool DogGameDataManager::GetIsShowUIContinueTheGame() const {
    return QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowUIContinueTheGame, false);
}

void DogGameDataManager::SetIsShowUIContinueTheGame(bool b) {
    QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIContinueTheGame, b);
}

bool DogGameDataManager::GetIsContinueClassicGame() const {
    return QVPlayerPrefs::GetBool(PrefsKey::GameData_IsContinueClassicGame, false);
}

void DogGameDataManager::SetIsContinueClassicGame(bool b) {
    QVPlayerPrefs::SetBool(PrefsKey::GameData_IsContinueClassicGame, b);
}

bool DogGameDataManager::GetIsShowUIEveryTaskUnLock() const {
    return !QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowUIEveryTaskUnLock, false);
}

void DogGameDataManager::SetIsShowUIEveryTaskUnLock() {
    QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskUnLock, true);
}

bool DogGameDataManager::GetIsShowPlayGameGuid() const {
    return QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowPlayGameGuid, true);
}

void DogGameDataManager::SetIsShowPlayGameGuid(bool b) {
    QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowPlayGameGuid, b);
}

void DogGameDataManager::SavaDailyDiffculty(int32_t diff) {
    QVPlayerPrefs::SetInt(PrefsKey::GameData_DailyDiffculty, diff);
}

int32_t DogGameDataManager::LoadDailyDiffculty() const {
    return QVPlayerPrefs::GetInt(PrefsKey::GameData_DailyDiffculty, 1);
}

void DogGameDataManager::Save(bool isResetCardGameDogFood) {
    GamePropertyData::SaveData(gamePropertyData);
    if (isResetCardGameDogFood) tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
    tobrinFoodDataController.SaveData();
    StoreAllowances();
    missonDataController.Save();
    missonActivityBoxDataController.Save();
    tobrinSettingDataController.Save();
    QVPlayerPrefs::SetInt(PrefsKey::GameData_GameCompleteTime, gameCompleteTime);
    QVPlayerPrefs::SetBool(PrefsKey::GameData_DailyIsGetReward_History, dailyIsGetReward_History);
    QVPlayerPrefs::SetBool(PrefsKey::GameData_MissionPanelIsGetReward_History,
                           missionPanelIsGetReward_History);
    ++saveCount;
}

void DogGameDataManager::FlushSave(bool isResetCardGameDogFood) {
    Save(isResetCardGameDogFood);
    // A refused flush is logged once by the store, which keeps the data and tries again at the next save.
    QVPlayerPrefs::Save();
}

}  // namespace Tervalo
