/*
 * Counts the day's mission progress, remembers which missions are claimed and turns a finished one
 * into activity points. Load restores the stored record or makes a fresh one, and the accessors
 * call it again once the clock passes into a later day. ClaimMisson joins the two sides: it tests
 * counter and state here, then adds points to the activity ledger. Progress and claims stay in
 * memory until Save, which first brings the play time up to date.
 */
#include "profile/MissonDataController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "foundation/ConfigTableRead.h"
#include "foundation/ConfigurationDataReader.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/time/Time.h"
#include "profile/MissonActivityBoxDataController.h"
#include "services/LogEventManager.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

MissonDataController::MissonDataController()
    : MissonDatas(ReadTableOrEmpty<MissonData>(kTablePath, ConfigurationDataReader::MissonDataRead)) {}

// The state list gets one zero per table row, so a mission with Id 1 finds its state at index 0.
EverDayMissonArchiveData MissonDataController::FreshRecord() const {
    EverDayMissonArchiveData record;
    record.MissonDataGetRewardStatesInit(static_cast<int>(MissonDatas.size()));
    return record;
}

void MissonDataController::PadStates(EverDayMissonArchiveData& record) const {
    // Writes beyond a short list would be lost, so a mission there could be claimed on every call.
    if (record.MissonDataGetRewardStates.size() < MissonDatas.size())
        record.MissonDataGetRewardStates.resize(MissonDatas.size(), 0);
}

void MissonDataController::Load() {
    const std::string dateText = QVPlayerPrefs::GetString(PrefsKey::GameMissonData_SaveArchiveDate);
    const std::string json = QVPlayerPrefs::GetString(PrefsKey::GameMissonData_EverDayMissonArchiveData);
    const GameDate now = GameDates::Now();
    // Set before any branch, so a fresh record belongs to today; with an older date the next day
    // check would load again and drop new progress.
    dataLoadDate = now;
    clockBehindNoted = false;
    if (!dateText.empty() && !json.empty()) {
        // A date in another form counts as none: the keys stay until the next save overwrites them.
        if (const auto saved = GameDates::FromRecordDateText(dateText)) {
            // Only a later day starts afresh: a clock turned back keeps the claims it has.
            if (!GameDates::IsLaterDay(now, *saved)) {
                try {
                    // Read into a local first: a text that fails halfway leaves no half-filled
                    // record behind.
                    auto record = platform::ReadJson<EverDayMissonArchiveData>(json);
                    PadStates(record);
                    everDayMissonArchiveData = std::move(record);
                    dataLoadDate = std::max(now, *saved);
                    NoteClockBehind();
                    return;
                } catch (const std::exception& e) {
                    QVLog::Error(std::string("the stored daily missions cannot be read: ") + e.what());
                }
            }
            // Reached by a record of an earlier day and by one that cannot be read; a kept record
            // has already returned.
            QVPlayerPrefs::DeleteKey(PrefsKey::GameMissonData_SaveArchiveDate);
            QVPlayerPrefs::DeleteKey(PrefsKey::GameMissonData_EverDayMissonArchiveData);
        }
    }
    everDayMissonArchiveData = FreshRecord();
}

void MissonDataController::Save() {
    // Besides adding the minutes played, this runs the day check when a record exists, so an
    // outdated record is replaced before it could be stored under today's date.
    SetMissonArchiveTime();
    if (!everDayMissonArchiveData) return;
    std::string json;
    try {
        json = platform::WriteJson(*everDayMissonArchiveData);
    } catch (const std::exception& e) {
        // The stored record stays: it still holds the day's progress as last saved.
        QVLog::Error(std::string("the daily missions cannot be written: ") + e.what());
        return;
    }
    // A record of a later day than the clock's keeps its own date, so the clock put right keeps it too.
    QVPlayerPrefs::SetString(PrefsKey::GameMissonData_SaveArchiveDate,
                             GameDates::ToDateTimeText(std::max(GameDates::Now(), dataLoadDate)));
    QVPlayerPrefs::SetString(PrefsKey::GameMissonData_EverDayMissonArchiveData, json);
}

// Adds number to the counter rather than replacing it. The null test comes before the day check,
// so a call without a record is dropped and loads nothing. An unknown type changes nothing.
void MissonDataController::SetMissonArchiveData(int missonType, int number) {
    if (!everDayMissonArchiveData) {
        QVLog::Debug("everDayMissonArchiveData is null");
        return;
    }
    CheckDataIsVaild();
    if (int32_t* counter = everDayMissonArchiveData->Counter(missonType))
        // Unbounded counters wrap rather than overflow.
        *counter = static_cast<int32_t>(static_cast<uint32_t>(*counter) + static_cast<uint32_t>(number));
}

int MissonDataController::GetMissonArchiveData(int missonType) {
    if (!everDayMissonArchiveData) {
        QVLog::Debug("everDayMissonArchiveData is null");
        return 0;
    }
    CheckDataIsVaild();
    const int32_t* counter = everDayMissonArchiveData->Counter(missonType);
    return counter ? *counter : 0;
}

// Here the day check comes first and may itself create the record, so null is tested after it.
int MissonDataController::GetMissionGetRewardState(int index) {
    CheckDataIsVaild();
    if (!everDayMissonArchiveData || index < 0) return 0;
    const auto& states = everDayMissonArchiveData->MissonDataGetRewardStates;
    return static_cast<size_t>(index) < states.size() ? states[static_cast<size_t>(index)] : 0;
}

// The readers in this class compare the state with 1 alone, so any other value leaves the mission
// open to a claim.
void MissonDataController::SetMissionGetRewardState(int index, int state) {
    CheckDataIsVaild();
    if (!everDayMissonArchiveData || index < 0) return;
    auto& states = everDayMissonArchiveData->MissonDataGetRewardStates;
    if (static_cast<size_t>(index) < states.size()) states[static_cast<size_t>(index)] = state;
}

// Minutes are counted from the start of the program, so leftover seconds are not lost between
// calls. At 430 seconds with 5 minutes already counted, 430 / 60 gives 7 and 2 are added.
void MissonDataController::SetMissonArchiveTime() {
    const auto seconds = static_cast<int64_t>(platform::Time::realtimeSinceStartup());
    const int minutes = static_cast<int>(seconds / 60);
    SetMissonArchiveData(MissonType::PlayingGameTime, minutes - alreadyTimeMintue);
    // Without this the next call would add the same minutes again.
    alreadyTimeMintue = minutes;
}

// The list is emptied first, then receives copies of the missions that can be claimed now, in
// table order.
bool MissonDataController::CheckGameCompleteIsShowMissonPanelGetScoreAnim(std::vector<MissonData>& missons) {
    missons.clear();
    for (const auto& row : MissonDatas)
        if (GetMissonArchiveData(row.missonType) >= row.missonRequireCount &&
            GetMissionGetRewardState(row.Id - 1) != 1)
            missons.push_back(row);
    return !missons.empty();
}

bool MissonDataController::ClaimMisson(const MissonData& misson, MissonActivityBoxDataController& activity) {
    // Needed up front because the size test below reads the record directly, and a reload may
    // replace it.
    CheckDataIsVaild();
    const int index = misson.Id - 1;
    // A mission whose state has no place in the record could be claimed again on every call.
    if (!everDayMissonArchiveData || index < 0 ||
        static_cast<size_t>(index) >= everDayMissonArchiveData->MissonDataGetRewardStates.size())
        return false;
    // For a need of 3, a counter of 2 is refused and 3 passes; a second claim is refused because
    // the state is then 1.
    if (GetMissionGetRewardState(index) == 1 ||
        GetMissonArchiveData(misson.missonType) < misson.missonRequireCount)
        return false;
    // The points go to the ledger and the claim to this record. Each is stored only by its own
    // class's Save, so both have to be saved for the claim to last.
    activity.AddActivity(misson.completeMissonRewardLiveness);
    SetMissionGetRewardState(index, 1);
    // The event gets the mission's need, not the counter: 3 for a need of 3, even after 5 wins.
    SendEvent(misson.missonType, misson.missonRequireCount);
    return true;
}

void MissonDataController::SendEvent(int missonType, int number) {
    auto& events = LogEventManager::Instance();
    switch (static_cast<MissonType>(missonType)) {
        case MissonType::GameCompleteTime:
            events.Task_daily_win(number);
            break;
        case MissonType::UseMagicPropertyTime:
            events.Task_daily_magic(number);
            break;
        case MissonType::UseHintPropertyTime:
            events.Task_daily_hint(number);
            break;
        case MissonType::UseUndoPropertyTime:
            events.Task_daily_cancel(number);
            break;
        case MissonType::ClickGameDogTime:
            events.Task_daily_dog(number);
            break;
        case MissonType::CollectionDogFoodNumber:
            events.Task_daily_collect(number);
            break;
        case MissonType::CollectionMedalNumber:
            // This event takes no number, unlike the others.
            events.Task_daily_medal();
            break;
        case MissonType::PlayingGameTime:
            events.Task_daily_time(number);
            break;
        default:
            break;
    }
}

// Holds for the same day and for a clock behind the record's day; only a later day makes the
// record outdated.
bool MissonDataController::CheckDataLoadDateVaild() const {
    return !GameDates::IsLaterDay(GameDates::Now(), dataLoadDate);
}

// Load does not call back into this check, so the two cannot recurse. It notes a clock that is
// behind by itself, which is why only the other branch does so here.
void MissonDataController::CheckDataIsVaild() {
    if (!CheckDataLoadDateVaild())
        Load();
    else
        NoteClockBehind();
}

// Load clears the flag, so each load can give one line at most, however often the accessors run.
void MissonDataController::NoteClockBehind() {
    if (clockBehindNoted || !GameDates::IsLaterDay(dataLoadDate, GameDates::Now())) return;
    clockBehindNoted = true;
    QVLog::Info("the clock reads a day before the daily missions' day " +
                GameDates::ToDateTimeText(dataLoadDate) + ": they are kept as they are");
}

}  // namespace Tervalo
