/*
 * Hands the missions screen its records through the shared Door, with a fallback set that lasts
 * for the whole run because it is a static.
 */
#include "daily/MissonPanelRecords.h"

#include <optional>
#include <utility>

#include "daily/MissonActivityBoxDataController.h"
#include "daily/MissonDataController.h"
#include "foundation/Door.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {
namespace {
// A book and a ledger of its own, made and loaded on first use (their holders read tables).
class OwnRecords final : public MissonPanelRecords {
public:
    MissonDataController& Book() override {
        // Load runs once, right after the object is made; later calls return the same book with
        // its unsaved changes.
        if (!book_) book_.emplace().Load();
        return *book_;
    }
    MissonActivityBoxDataController& Ledger() override {
        if (!ledger_) ledger_.emplace().Load();
        return *ledger_;
    }
    bool GetMissionPanelIsGetReward_History() override { return paid_; }
    void SetMissionPanelIsGetReward_History(bool b) override { paid_ = b; }
    void SaveAndFlush() override {
        // Going through Book() and Ledger() loads whichever was not used yet, so a save never
        // writes an unloaded record. Both are saved before the flush so that it includes them.
        Book().Save();
        Ledger().Save();
        QVSdk::QVPlayerPrefs::Save();
    }

private:
    std::optional<MissonDataController> book_;
    std::optional<MissonActivityBoxDataController> ledger_;
    bool paid_ = false;
};
}  // namespace

void MissonPanelRecords::Provide(Provider provider) {
    Door<MissonPanelRecords>::Provide(std::move(provider));
}

MissonPanelRecords& MissonPanelRecords::Current() {
    static OwnRecords own;
    return Door<MissonPanelRecords>::Current(own, "missions screen records");
}

}  // namespace Tervalo
