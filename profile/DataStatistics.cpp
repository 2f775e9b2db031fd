/*
 * Holds one statistics entry per draw mode, 1 and 3, in a map that is loaded, reset and saved as a
 * whole. Load or Reset must run first, because Update ignores a mode that has no entry. The
 * getters work on copies or sums and leave the map alone.
 */
#include "profile/DataStatistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {
// Both members, each the statistics of its own mode, or nothing.
std::optional<std::map<int, SuitStatistics>> Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const platform::Json j = platform::ParseJson(text);
        if (!j.is_object() || j.size() != 2 || !j.contains("1") || !j.contains("3")) return std::nullopt;
        std::map<int, SuitStatistics> read;
        for (int mode : {1, 3}) {
            SuitStatistics entry(mode);
            platform::FromJson(j.at(std::to_string(mode)), entry);
            // Checked after reading, since the text can overwrite the mode set by the constructor.
            // A member "1" that carries difficulty 3 rejects both entries, not just its own.
            if (entry.difficulty != mode) return std::nullopt;
            entry.ClampToRange();
            read[mode] = entry;
        }
        return read;
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}
}  // namespace

void DataStatistics::Load() {
    const std::string text = QVPlayerPrefs::GetString(PrefsKey::Player_Statistics);
    if (auto read = Read(text)) {
        statisticsDict = std::move(*read);
        return;
    }
    // Overwrites the stored text, so statistics that could not be read are gone after this.
    Reset();
}

void DataStatistics::Reset() {
    // Needed because emplace does not replace an entry that already exists.
    statisticsDict.clear();
    statisticsDict.emplace(1, SuitStatistics(1));
    statisticsDict.emplace(3, SuitStatistics(3));
    Save();
}

std::string DataStatistics::ToText() const {
    platform::Json j = platform::Json::object();
    for (const auto& [mode, entry] : statisticsDict) j[std::to_string(mode)] = platform::ToJson(entry);
    return j.dump();
}

void DataStatistics::Save() {
    const std::string text = ToText();
    if (text.empty()) return;
    QVPlayerPrefs::SaveString(PrefsKey::Player_Statistics, text);
}

void DataStatistics::Update(int difficulty, bool completed, int steps, int score, int time, bool save) {
    auto it = statisticsDict.find(difficulty);
    if (it == statisticsDict.end()) return;
    QVSdk::QVLog::Debug(std::string("==Update.save==") + (save ? "True" : "False"));
    SuitStatistics& s = it->second;
    // Counts stop at the top of their range rather than wrap round.
    const auto add = [](int64_t& count, int64_t n) {
        // Compares before adding, because signed overflow is undefined. With count 5 below the
        // maximum and n = 10, the sum is not formed and the count becomes the maximum.
        count = n > 0 && count > std::numeric_limits<int64_t>::max() - n ? std::numeric_limits<int64_t>::max()
                                                                         : count + n;
    };
    add(s.gamePlayed, 1);
    if (completed) {
        add(s.gameWin, 1);
        // lastGameResult still describes the previous deal here, so it must be updated after this
        // line. Three wins after a lost deal add 2: the first follows a loss and does not count.
        if (s.lastGameResult) add(s.winningStreak, 1);
    }
    s.lastGameResult = completed;
    // A best of 0 means none yet. From 0, deals of 300, 250 and 0 steps give 300, 250 and 250, as
    // a 0 does not replace a best already set. The best time follows the same rule.
    if (s.bestSteps == 0 || (steps != 0 && steps < s.bestSteps)) s.bestSteps = steps;
    if (s.bestScore == 0 || score > s.bestScore) s.bestScore = score;
    if (s.bestTime == 0 || (time != 0 && time < s.bestTime)) s.bestTime = time;
    add(s.totalScore, score);
    if (save) Save();
}

// Returns a copy, so changing the result does not touch the map, and asking for an unknown mode
// adds no entry.
SuitStatistics DataStatistics::Get(int difficulty) const {
    const auto it = statisticsDict.find(difficulty);
    return it == statisticsDict.end() ? SuitStatistics(difficulty) : it->second;
}

int DataStatistics::GetBestScore(int difficulty) const {
    return Get(difficulty).bestScore;
}

int DataStatistics::GetWin(int difficulty) const {
    // The count is 64 bits wide; the cap keeps the cast to int from changing its value.
    return static_cast<int>(std::min<int64_t>(Get(difficulty).gameWin, std::numeric_limits<int>::max()));
}

int DataStatistics::GetTotalWin() const {
    int64_t total = 0;
    // Capping after each mode keeps the running total within int for the final cast.
    for (const auto& [mode, entry] : statisticsDict)
        total = std::min<int64_t>(total + entry.gameWin, std::numeric_limits<int>::max());
    return static_cast<int>(total);
}

}  // namespace Tervalo
