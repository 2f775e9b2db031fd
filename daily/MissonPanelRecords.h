#pragma once
#include <functional>

namespace Tervalo {

class MissonActivityBoxDataController;
class MissonDataController;

// What the missions screen keeps in the pet game's data manager: the mission book, the activity ledger,
// the first-chest flag and a save that reaches the disk. The manager sits above the daily screens, so it
// provides them through this door at start-up.
class MissonPanelRecords {
public:
    virtual ~MissonPanelRecords() = default;
    virtual MissonDataController& Book() = 0;
    virtual MissonActivityBoxDataController& Ledger() = 0;
    // Whether daily chest 0 has paid its fixed first prize.
    virtual bool GetMissionPanelIsGetReward_History() = 0;
    virtual void SetMissionPanelIsGetReward_History(bool b) = 0;
    // Writes the records and flushes the store, so a paid chest is neither paid again nor lost.
    virtual void SaveAndFlush() = 0;

    using Provider = std::function<MissonPanelRecords&()>;
    static void Provide(Provider provider);
    // The provided records; without them a book and a ledger of their own (one warning), stored by
    // SaveAndFlush, with the first-chest flag kept for the run only.
    static MissonPanelRecords& Current();
};

}  // namespace Tervalo
