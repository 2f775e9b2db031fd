/*
 * Holds the wins loaded from the store plus those added in this run. Entries of past days may stay
 * in memory; GetTodayGameScores filters them out, and both saving and the best score build on its
 * result.
 */
#include "profile/DataGameScore.h"

#include <algorithm>

#include "foundation/GameDate.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

void DataGameScore::Load() {
    gameResultList.clear();
    const std::string text = QVPlayerPrefs::GetString(PrefsKey::Player_GameToday);
    if (text.empty()) return;
    try {
        platform::ReadJson(text, gameResultList);
    } catch (const platform::JsonError&) {
        // The list is filled in place, so a failed read must not leave part of it behind.
        gameResultList.clear();
    }
}

void DataGameScore::UpdateResult(int score, int time, int step) {
    // The fields are set in the order score, step, time, which differs from the parameter order.
    gameResultList.push_back(DataScore{score, step, time, TodayKey()});
    Save();
}

void DataGameScore::Save() {
    const auto today = GetTodayGameScores();
    // After midnight the previous day's text therefore stays stored until a new win.
    if (today.empty()) return;
    QVPlayerPrefs::SetString(PrefsKey::Player_GameToday, platform::WriteJson(today));
}

std::vector<DataScore> DataGameScore::GetTodayGameScores() const {
    // Taken once, so that one pass over midnight compares all records with the same date.
    const std::string today = TodayKey();
    std::vector<DataScore> list;
    for (const auto& record : gameResultList)
        if (record.day == today) list.push_back(record);
    // The stable sort keeps equal scores in the order they were won.
    std::stable_sort(list.begin(), list.end(),
                     [](const DataScore& a, const DataScore& b) { return a.score > b.score; });
    return list;
}

int DataGameScore::GetTodayBestScore() const {
    const auto today = GetTodayGameScores();
    return today.empty() ? 0 : today.front().score;
}

std::string DataGameScore::TodayKey() {
    const auto day = GameDates::Day(GameDates::Now());
    return std::to_string(static_cast<int>(day.year())) + "-" +
           std::to_string(static_cast<unsigned>(day.month())) + "-" +
           std::to_string(static_cast<unsigned>(day.day()));
}

}  // namespace Tervalo
