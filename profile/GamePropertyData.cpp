/*
 * Keeps the prop record as JSON text in the preferences and books gains and spends. The three
 * adders share one helper, which moves a count together with its lifetime total and reports that
 * total. Changes stay in memory until SaveData runs.
 */
#include "profile/GamePropertyData.h"

#include <algorithm>
#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVJsonTools.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/LogEventManager.h"

namespace Tervalo {
namespace {
using QVSdk::QVPlayerPrefs;

// Callers add in 64 bits first, so an overflow is still visible here: 2147483647 + 5 gives
// 2147483647 instead of a negative count.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// With a count of 10, a number of -3 leaves 7 and raises usedTotal by 3; gotTotal stays. Zero
// changes nothing and sends no event.
void Add(int32_t number, int32_t& count, int32_t& gotTotal, int32_t& usedTotal, int propertyType) {
    count = Saturate(int64_t{count} + number);
    if (number > 0) {
        gotTotal = Saturate(int64_t{gotTotal} + number);
        LogEventManager::Instance().PropertyLogEvent(gotTotal, propertyType);
    } else if (number < 0) {
        usedTotal = Saturate(int64_t{usedTotal} - int64_t{number});
        LogEventManager::Instance().UsePropertyLogEvent(usedTotal, propertyType);
    }
}
}  // namespace

GamePropertyData GamePropertyData::LoadData() {
    const std::string text = QVPlayerPrefs::GetString(PrefsKey::GameData_GamePropertyData, "");
    std::optional<GamePropertyData> record;
    if (!text.empty()) {
        try {
            // Members missing from the text read 0, not a new player's counts.
            GamePropertyData stored{};
            stored.MagicPropertyState = stored.HintPropertyState = stored.UndoPropertyState = 0;
            platform::ReadJson(text, stored);
            // A count that was spent below zero before the save starts again from 0.
            for (int32_t* count : {&stored.MagicNumber, &stored.HintNumber, &stored.UndoNumber})
                *count = std::max(*count, 0);
            // Set only once the whole text has been read, so a throw on the way leaves the new
            // player's counts to apply below.
            record = stored;
        } catch (const std::exception& e) {
            QVSdk::QVLog::Error(std::string("unreadable ") +
                                std::string(PrefsKey::GameData_GamePropertyData) + ": " + e.what());
        }
    }
    if (!record) {
        record.emplace();
        record->MagicNumber = InitialMagicCount;
        record->HintNumber = InitialHintCount;
        record->UndoNumber = InitialUndoCount;
    }
    record->MagicPropertyState = record->HintPropertyState = record->UndoPropertyState = 2;
    return *record;
}

void GamePropertyData::SaveData(const std::optional<GamePropertyData>& record) {
    if (!record) return;
    const std::string json = QVSdk::QVJsonTools::ToJson(*record);
    // An empty text is not written, so the record stored before stays.
    if (!json.empty()) QVPlayerPrefs::SetString(PrefsKey::GameData_GamePropertyData, json);
}

void GamePropertyData::AddMagic(int32_t number) {
    Add(number, MagicNumber, TotalGetMagic, TotalUseMagic, 0);
}

void GamePropertyData::AddHint(int32_t number) {
    Add(number, HintNumber, TotalGetHint, TotalUseHint, 1);
}

void GamePropertyData::AddCancel(int32_t number) {
    Add(number, UndoNumber, TotalGetCancel, TotalUseCancel, 2);
}

}  // namespace Tervalo
