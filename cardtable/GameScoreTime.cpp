/*
 * Stores the two best-result lists as JSON text under separate keys and reads each one
 * independently, so a damaged list does not cost the other.
 */
#include "cardtable/GameScoreTime.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

void GameScoreTime::SaveScroeTime() const {
    const std::string one = platform::WriteJson(scroeTimes_1);
    const std::string three = platform::WriteJson(scroeTimes_3);
    // An empty text is not written, so what is stored under that key stays.
    if (!one.empty()) QVPlayerPrefs::SetString(PrefsKey::Scroe_seven_1, one);
    if (!three.empty()) QVPlayerPrefs::SetString(PrefsKey::Scroe_seven_3, three);
}

std::optional<GameScoreTime> GameScoreTime::Load() {
    GameScoreTime t;
    if (!t.LoadFromPrefs()) return std::nullopt;
    return t;
}

bool GameScoreTime::LoadFromPrefs() {
    bool any = false;
    auto read = [&](std::string_view key, std::optional<std::vector<ScroeTime>>& list) {
        const std::string text = QVPlayerPrefs::GetString(key);
        // With nothing stored, the list keeps its value and does not count as read.
        if (text.empty()) return;
        // A damaged list is dropped with an error line; the table keeps its own.
        try {
            platform::ReadJson(text, list);
        } catch (const platform::JsonError& e) {
            QVSdk::QVLog::Error(std::string(key) + " is not readable: " + e.what());
            // ReadJson fills the list directly, so a failure could leave part of it behind;
            // resetting makes it plainly absent.
            list.reset();
            return;
        }
        any = true;
    };
    read(PrefsKey::Scroe_seven_1, scroeTimes_1);
    read(PrefsKey::Scroe_seven_3, scroeTimes_3);
    return any;
}

}  // namespace Tervalo
