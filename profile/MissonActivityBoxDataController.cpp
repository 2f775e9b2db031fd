/*
 * Keeps the activity points and chest flags of the current day and week. Both records go through
 * LoadPeriod, which restores or resets them, and the accessors first run a date check that reloads
 * a record whose period has passed. Adding points and setting flags change memory only; Save
 * writes both records with their dates. One chest table serves both, the daily rows coming first.
 */
#include "profile/MissonActivityBoxDataController.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/ConfigTableRead.h"
#include "foundation/ConfigurationDataReader.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/LogEventManager.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

// The stored flag list, padded with zeros to count; nothing when it is missing, empty or no number list.
std::optional<std::vector<int>> StoredFlags(std::string_view key, int count) {
    std::optional<std::vector<int>> flags;
    try {
        flags = QVPlayerPrefs::GetInts(key);
    } catch (const std::invalid_argument&) {
        // A text that is no number list costs only the flags: LoadPeriod has already taken the
        // points and keeps them.
        return std::nullopt;
    }
    if (!flags || flags->empty()) return std::nullopt;
    // Writes beyond a short list would be lost, so a chest there could be opened on every call.
    if (flags->size() < static_cast<size_t>(count)) flags->resize(static_cast<size_t>(count), 0);
    return flags;
}

int Flag(const std::vector<int>& flags, int index) {
    return index >= 0 && static_cast<size_t>(index) < flags.size() ? flags[static_cast<size_t>(index)] : 0;
}

void SetFlag(std::vector<int>& flags, int index, int state) {
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = state;
}

// The preference keys of one record, grouped so that the day and the week can share LoadPeriod.
struct PeriodKeys {
    std::string_view date, points, flags;
};
constexpr PeriodKeys kDayKeys{PrefsKey::GameMissonData_EverDayActivitySaveArchiveDate,
                              PrefsKey::GameMissonData_EverDayActivityData,
                              PrefsKey::GameMissonData_EverDayActivityBoxGetRewards};
constexpr PeriodKeys kWeekKeys{PrefsKey::GameMissonData_EverWeekActivitySaveArchiveDate,
                               PrefsKey::GameMissonData_EverWeekActivityData,
                               PrefsKey::GameMissonData_EverWeekActivityBoxGetRewards};

// Loads a day's or a week's record: the stored points and flags unless now lies in a later period than the
// saved date, else zeros (and the stored keys go). A saved date later than now keeps the record and becomes
// its date, so a clock turned back and put right again grants nothing twice. False when the flags start
// fresh, so that period's milestones can be reported again.
bool LoadPeriod(const PeriodKeys& keys, int chests, bool (*laterPeriod)(GameDate, GameDate), GameDate now,
                GameDate& recordDate, int& points, std::vector<int>& flags) {
    // This stays the date of a record that starts afresh; only a kept record with a later saved
    // date replaces it.
    recordDate = now;
    const auto saved = GameDates::FromRecordDateText(QVPlayerPrefs::GetString(keys.date));
    // Saved on Tuesday and loaded on Wednesday of the same week, the daily record is dropped
    // because the day is later, while the weekly one stays because the week is not.
    if (saved && !laterPeriod(now, *saved)) {
        recordDate = std::max(now, *saved);
        points = std::max(QVPlayerPrefs::GetInt(keys.points, 0), 0);
        if (auto stored = StoredFlags(keys.flags, chests)) {
            flags = std::move(*stored);
            return true;
        }
    } else {
        // A missing or unreadable date ends here too, since without it the points belong to no
        // known period.
        for (std::string_view key : {keys.date, keys.points, keys.flags}) QVPlayerPrefs::DeleteKey(key);
        points = 0;
    }
    // Reached by a dropped record and by a kept one without usable flags; the kept one still has
    // its points and date.
    flags.assign(static_cast<size_t>(chests), 0);
    return false;
}

// Comparing week starts makes all days of one week equal: Wednesday against Monday of the same
// week is not later, but the following Monday is.
bool LaterWeek(GameDate a, GameDate b) {
    return GameDates::WeekStart(a) > GameDates::WeekStart(b);
}

// The date checks run on nearly every access, so noted limits the message to one per load; the
// load methods clear it.
void NoteClockBehind(bool& noted, bool behind, std::string_view record, GameDate recordDate) {
    if (noted || !behind) return;
    noted = true;
    QVLog::Info("the clock reads a " + std::string(record) + " before the activity record's date " +
                GameDates::ToDateTimeText(recordDate) + ": it is kept as it is");
}

// The sum is made unsigned because signed overflow is undefined; a total past 2147483647 wraps to
// a negative one.
int Add(int total, int number) {
    return static_cast<int>(static_cast<uint32_t>(total) + static_cast<uint32_t>(number));
}

}  // namespace

MissonActivityBoxDataController::MissonActivityBoxDataController()
    : MissonActivityBoxDatas(ReadTableOrEmpty<MissonActivityBoxData>(
          kTablePath, ConfigurationDataReader::MissonActivityBoxDataRead)) {}

void MissonActivityBoxDataController::Load() {
    LoadEverDayData();
    LoadEverWeekData();
}

// Also called by the date check once the day has turned. It replaces the points and flags in
// memory, so unsaved progress of the old day goes with that day.
void MissonActivityBoxDataController::LoadEverDayData() {
    dayBehindNoted = false;
    if (!LoadPeriod(kDayKeys, kDailyChests, GameDates::IsLaterDay, GameDates::Now(), loadDayDataDate,
                    everDayActivity, EverDayActivityBoxGetRewards))
        LogEventManager::Instance().ResetTask_dailyLogEventTag();
}

void MissonActivityBoxDataController::LoadEverWeekData() {
    weekBehindNoted = false;
    if (!LoadPeriod(kWeekKeys, kWeeklyChests, LaterWeek, GameDates::Now(), loadWeekDataDate, everWeekActivity,
                    EverWeekActivityBoxGetRewards))
        LogEventManager::Instance().ResetTask_daily_weeklyLogEventTag();
}

void MissonActivityBoxDataController::Save() {
    // A record of an earlier day or week is replaced first, so its points never go out under the new date.
    CheckEverDayDataIsVaild();
    CheckEverWeekDataIsVaild();
    // A record dated later than the clock keeps its date, so the clock put right keeps the record too.
    const GameDate now = GameDates::Now();
    // One clock reading serves both stamps. They hold the time of this save rather than of the
    // load, and the next LoadPeriod measures its clock against them.
    QVPlayerPrefs::SetString(PrefsKey::GameMissonData_EverDayActivitySaveArchiveDate,
                             GameDates::ToDateTimeText(std::max(now, loadDayDataDate)));
    QVPlayerPrefs::SetString(PrefsKey::GameMissonData_EverWeekActivitySaveArchiveDate,
                             GameDates::ToDateTimeText(std::max(now, loadWeekDataDate)));
    QVPlayerPrefs::SetInt(PrefsKey::GameMissonData_EverDayActivityData, everDayActivity);
    QVPlayerPrefs::SetInts(PrefsKey::GameMissonData_EverDayActivityBoxGetRewards,
                           EverDayActivityBoxGetRewards);
    QVPlayerPrefs::SetInt(PrefsKey::GameMissonData_EverWeekActivityData, everWeekActivity);
    QVPlayerPrefs::SetInts(PrefsKey::GameMissonData_EverWeekActivityBoxGetRewards,
                           EverWeekActivityBoxGetRewards);
}

// The check goes first, so a total left from yesterday is never returned as today's.
int MissonActivityBoxDataController::EverDayActivity() {
    CheckEverDayDataIsVaild();
    return everDayActivity;
}

int MissonActivityBoxDataController::EverWeekActivity() {
    CheckEverWeekDataIsVaild();
    return everWeekActivity;
}

// Each total has its own date check. With 40 daily and 90 weekly points on Monday, adding 20 on
// Tuesday gives 20 daily and 110 weekly.
void MissonActivityBoxDataController::AddActivity(int number) {
    AddDayActivity(number);
    AddWeekActivity(number);
}

void MissonActivityBoxDataController::AddDayActivity(int number) {
    CheckEverDayDataIsVaild();
    everDayActivity = Add(everDayActivity, number);
    // The event carries the new total, not the number just added.
    LogEventManager::Instance().Task_daily_activity_(everDayActivity);
}

void MissonActivityBoxDataController::AddWeekActivity(int number) {
    CheckEverWeekDataIsVaild();
    everWeekActivity = Add(everWeekActivity, number);
    LogEventManager::Instance().Task_daily_weekly_(everWeekActivity);
}

int MissonActivityBoxDataController::GetEverDayActivityBoxGetRewards(int index) {
    CheckEverDayDataIsVaild();
    return Flag(EverDayActivityBoxGetRewards, index);
}

// The check has to come before the write: a flag set in an outdated list would be lost when the
// next access reloads the record.
void MissonActivityBoxDataController::SetEverDayActivityBoxGetRewards(int index, int state) {
    CheckEverDayDataIsVaild();
    SetFlag(EverDayActivityBoxGetRewards, index, state);
}

int MissonActivityBoxDataController::GetEverWeekActivityBoxGetRewards(int index) {
    CheckEverWeekDataIsVaild();
    return Flag(EverWeekActivityBoxGetRewards, index);
}

void MissonActivityBoxDataController::SetEverWeekActivityBoxGetRewards(int index, int state) {
    CheckEverWeekDataIsVaild();
    SetFlag(EverWeekActivityBoxGetRewards, index, state);
}

// Chest i takes its need from table row i. The need is inclusive, so 20 points open a chest that
// asks for 20.
bool MissonActivityBoxDataController::CheckEverDayActivityBoxGetReward() {
    CheckEverDayDataIsVaild();
    for (size_t i = 0; i < EverDayActivityBoxGetRewards.size(); ++i)
        if (EverDayActivityBoxGetRewards[i] == 0 && i < MissonActivityBoxDatas.size() &&
            everDayActivity >= MissonActivityBoxDatas[i].requireActivityNumber)
            return true;
    return false;
}

bool MissonActivityBoxDataController::CheckEverWeekActivityBoxGetReward() {
    CheckEverWeekDataIsVaild();
    for (size_t i = 0; i < EverWeekActivityBoxGetRewards.size(); ++i) {
        // The weekly rows follow the daily ones in the shared table: weekly chests 0 and 1 use
        // rows 3 and 4.
        const size_t row = i + kDailyChests;
        if (EverWeekActivityBoxGetRewards[i] == 0 && row < MissonActivityBoxDatas.size() &&
            everWeekActivity >= MissonActivityBoxDatas[row].requireActivityNumber)
            return true;
    }
    return false;
}

// Monday and the Sunday after it are the same week; that Sunday and the next day are not, though
// only one day apart.
bool MissonActivityBoxDataController::IsInSameWeek(GameDate start, GameDate end) {
    return start > end || GameDates::WeekStart(start) == GameDates::WeekStart(end);
}

bool MissonActivityBoxDataController::CheckEverDayDataLoadDateVaild() const {
    return !GameDates::IsLaterDay(GameDates::Now(), loadDayDataDate);
}

// The record's date must be passed as the start: that way a record dated later than the clock
// counts as valid and is not reloaded.
bool MissonActivityBoxDataController::CheckEverWeekDataLoadDateVaild() const {
    return IsInSameWeek(loadWeekDataDate, GameDates::Now());
}

// A reload also moves loadDayDataDate to the current time or later, so the following calls find
// the record valid until the day turns again.
void MissonActivityBoxDataController::CheckEverDayDataIsVaild() {
    if (!CheckEverDayDataLoadDateVaild()) LoadEverDayData();
    // Tested after the possible reload, so it judges the date that the reload has just set.
    NoteClockBehind(dayBehindNoted, GameDates::IsLaterDay(loadDayDataDate, GameDates::Now()), "day",
                    loadDayDataDate);
}

void MissonActivityBoxDataController::CheckEverWeekDataIsVaild() {
    if (!CheckEverWeekDataLoadDateVaild()) LoadEverWeekData();
    NoteClockBehind(weekBehindNoted, LaterWeek(loadWeekDataDate, GameDates::Now()), "week", loadWeekDataDate);
}

}  // namespace Tervalo
