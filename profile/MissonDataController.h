#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/GameDate.h"
#include "foundation/MissonData.h"
#include "profile/EverDayMissonArchiveData.h"
#include "profile/MissonType.h"

namespace Tervalo {

class MissonActivityBoxDataController;

// The daily mission book: the mission table, today's counters and claimed states, and the moment the record
// was loaded. The record belongs to one local calendar day: every counter and state access on a later day
// first loads a fresh one. A clock that reads an earlier day than the record's keeps the record (one info
// line), so nothing is claimed twice. Changes stay in memory until Save (the pet data manager's save
// points).
//
// Stored (no flush): "GameMissonData_SaveArchiveDate" = the time of the last save, "yyyy-MM-dd HH:mm:ss"
// local, or the record's own date when the clock reads earlier (the original's "M/d/yyyy h:mm:ss AM" reads
// too); "GameMissonData_EverDayMissonArchiveData" = the record as JSON.
class MissonDataController {
public:
    static constexpr std::string_view kTablePath = "ConfigData/MissonData/MissonData";

    // Reads the mission table; the record is made by Load.
    MissonDataController();

    void Load();
    // Counts play minutes, then stores the date and the record.
    void Save();

    void SetMissonArchiveData(int missonType, int number);
    void SetMissonArchiveData(MissonType type, int number) {
        SetMissonArchiveData(static_cast<int>(type), number);
    }
    int GetMissonArchiveData(int missonType);
    int GetMissonArchiveData(MissonType type) { return GetMissonArchiveData(static_cast<int>(type)); }
    // Index = the mission's Id - 1; outside the list reads 0 and ignores writes.
    int GetMissionGetRewardState(int index);
    void SetMissionGetRewardState(int index, int state);
    // Adds the whole minutes of running time since the previous call to the play-minutes counter.
    void SetMissonArchiveTime();
    // Every finished, unclaimed mission in table order; true when there is one.
    bool CheckGameCompleteIsShowMissonPanelGetScoreAnim(std::vector<MissonData>& missons);
    // Claims a finished, unclaimed mission: its points to today's and this week's activity, its state
    // to 1, its completion event. False (nothing done) otherwise.
    bool ClaimMisson(const MissonData& misson, MissonActivityBoxDataController& activity);
    // The completion event of the type with the mission's target.
    void SendEvent(int missonType, int number);
    bool CheckDataLoadDateVaild() const;
    void CheckDataIsVaild();

    const std::vector<MissonData> MissonDatas;
    std::optional<EverDayMissonArchiveData> everDayMissonArchiveData;
    // The record's day: when it was loaded, or the stored date when that is later than the clock.
    GameDate dataLoadDate = GameDates::Earliest();
    // Minutes already counted in this run; not stored.
    int alreadyTimeMintue = 0;

private:
    EverDayMissonArchiveData FreshRecord() const;
    // Gives the record one state per table row at least.
    void PadStates(EverDayMissonArchiveData& record) const;
    // One info line per record when the clock reads a day before the record's.
    void NoteClockBehind();
    bool clockBehindNoted = false;
};

}  // namespace Tervalo
