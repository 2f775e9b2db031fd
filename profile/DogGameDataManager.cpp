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
using QVSdk::QVPlayerPrefs;

// A stored allowance outside 0 to 3 reads into it.
int32_t Allowance(int32_t stored) {
    return std::clamp(stored, 0, DogGameDataManager::DefultOndDayGameTriggerDogGetPropertyNumber);
}

bool Digits(std::string_view text, size_t from, size_t count, int& value) {
    value = 0;
    if (from + count > text.size()) return false;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// " H:mm", " HH:mm:ss" and the like, optionally with " AM" or " PM".
bool TimeOfDay(std::string_view t) {
    if (t.empty()) return true;
    if (t.front() != ' ') return false;
    t.remove_prefix(1);
    bool twelveHour = false;
    if (t.size() > 3 && (t.ends_with(" AM") || t.ends_with(" PM"))) {
        twelveHour = true;
        t.remove_suffix(3);
    }
    const size_t colon = t.find(':');
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || !Digits(t, 0, colon, hour))
        return false;
    if (!Digits(t, colon + 1, 2, minute) || minute > 59) return false;
    const size_t rest = colon + 3;
    if (rest != t.size() &&
        (t[rest] != ':' || rest + 3 != t.size() || !Digits(t, rest + 1, 2, second) || second > 59))
        return false;
    return twelveHour ? hour >= 1 && hour <= 12 : hour <= 23;
}

// The allowance date: "MM/dd/yyyy" as every deal date, with or without a time of day after it.
std::optional<std::chrono::year_month_day> AllowanceDate(std::string_view text) {
    if (text.size() < 10 || !TimeOfDay(text.substr(10))) return std::nullopt;
    const auto date = GameDates::FromText(text.substr(0, 10));
    if (!date) return std::nullopt;
    return GameDates::Day(*date);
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

int32_t DogGameDataManager::AllowanceByDate(int32_t stored) {
    const std::string text =
        QVPlayerPrefs::GetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate, "");
    if (text.empty()) return DefultOndDayGameTriggerDogGetPropertyNumber;
    const auto date = AllowanceDate(text);
    if (!date) return stored;
    return *date == GameDates::Day(GameDates::Now()) ? stored : DefultOndDayGameTriggerDogGetPropertyNumber;
}

void DogGameDataManager::LoadOndDayGameTriggerDogGetPropertyNumber() {
    ondDayGameTriggerDogGetPropertyNumber = AllowanceByDate(
        Allowance(QVPlayerPrefs::GetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber,
                                        DefultOndDayGameTriggerDogGetPropertyNumber)));
}

void DogGameDataManager::StoreAllowances() const {
    QVPlayerPrefs::SetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber,
                          oneCardGameTriggerDogGetPropertyNumber);
    QVPlayerPrefs::SetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber,
                          ondDayGameTriggerDogGetPropertyNumber);
    QVPlayerPrefs::SetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate,
                             GameDates::ToText(GameDates::Now()));
}

void DogGameDataManager::ResetOneCardGameTriggerDogGetPropertyNumber() {
    oneCardGameTriggerDogGetPropertyNumber = DefultOneCardGameTriggerDogGetPropertyNumber;
    LoadOndDayGameTriggerDogGetPropertyNumber();
}

void DogGameDataManager::ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber() {
    oneCardGameTriggerDogGetPropertyNumber = AllowanceByDate(
        Allowance(QVPlayerPrefs::GetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber, 0)));
}

void DogGameDataManager::ReduceOndDayGameTriggerDogGetPropertyNumber() {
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
