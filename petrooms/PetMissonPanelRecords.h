#pragma once

namespace Tervalo {

// The pet game's side of the missions screen's records door: the data manager's mission book, activity
// ledger and first-chest flag, and its save with a flush. Installed once at start-up by the data manager.
class PetMissonPanelRecords {
public:
    static void Install();
};

}  // namespace Tervalo
