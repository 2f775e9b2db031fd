/*
 * Keeps the ownership flags of the card styles and the coin prices beside them. The constructor
 * reads only the prices; Load must run before the flags are used, since until then every style
 * reads 0 and SetCardStyleState rejects every index. Each accepted change goes through Save into
 * the store and is then flushed.
 */
#include "profile/TobrinSettingDataController.h"

#include <string>

#include "foundation/ConfigTableRead.h"
#include "foundation/ConfigurationDataReader.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVJsonTools.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/TextFormat.h"
#include "profile/TobrinConst.h"

namespace Tervalo {
namespace {
using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

constexpr const char* kPriceTable = "ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData";

std::vector<int32_t> DefaultStates() {
    std::vector<int32_t> states(TobrinConst::MaxStyleFont, 0);
    states[0] = 1;
    return states;
}
}  // namespace

TobrinSettingDataController::TobrinSettingDataController()
    : DogCardStyleUnlockCoinDatas(ReadTableOrEmpty<DogCardStyleUnlockCoinData>(
          kPriceTable, ConfigurationDataReader::DogCardStyleUnlockCoinDataRead)) {}

void TobrinSettingDataController::Load() {
    const std::string text = QVPlayerPrefs::GetString(PrefsKey::TobrinSettingData_CardStyleUnlockState, "");
    if (text.empty()) {
        cardStyleStates = DefaultStates();
        return;
    }
    // Text that cannot be parsed is replaced as a whole by the defaults in memory; the stored text
    // itself is not touched until the next Save.
    try {
        cardStyleStates = platform::ReadJson<std::vector<int32_t>>(text);
    } catch (const std::exception& e) {
        QVLog::Error(std::string("unreadable ") +
                     std::string(PrefsKey::TobrinSettingData_CardStyleUnlockState) + ": " + e.what());
        cardStyleStates = DefaultStates();
        return;
    }
    // Only ever grows the list: a stored [1,0,1] becomes nine entries ending in six zeros. It also
    // guarantees the entry 0 that is written below.
    if (cardStyleStates.size() < static_cast<size_t>(TobrinConst::MaxStyleFont))
        cardStyleStates.resize(TobrinConst::MaxStyleFont, 0);
    // The first style is everyone's from the start; a stored 0 there would leave the table without a face.
    cardStyleStates[0] = 1;
}

void TobrinSettingDataController::Save() {
    try {
        QVPlayerPrefs::SetString(PrefsKey::TobrinSettingData_CardStyleUnlockState,
                                 QVSdk::QVJsonTools::ToJson(cardStyleStates));
    } catch (const std::exception& e) {
        QVLog::Error(e.what());
    }
}

int32_t TobrinSettingDataController::GetCardStyleState(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= cardStyleStates.size()) return 0;
    return cardStyleStates[static_cast<size_t>(index)];
}

void TobrinSettingDataController::SetCardStyleState(int32_t index, int32_t state) {
    if (index < 0 || static_cast<size_t>(index) >= cardStyleStates.size()) {
        QVLog::Error(
            TextFormat::Format("TobrinSettingDataController.SetCardStyleState() Out of Rnage! index:{0} "
                               "cardStyleStates.Count:{1}",
                               index, cardStyleStates.size()));
        return;
    }
    auto& current = cardStyleStates[static_cast<size_t>(index)];
    // Setting the state a style already has causes no write and no flush.
    if (current == state) return;
    // The entry must change before Save, which serializes the whole list as it stands.
    current = state;
    Save();
    // A refused flush is logged once by the store, which keeps the list and tries again at the next save.
    QVPlayerPrefs::Save();
}

}  // namespace Tervalo
