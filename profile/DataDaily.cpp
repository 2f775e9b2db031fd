/*
 * Keeps three sets of per-date facts in maps over the preferences store: scores by month,
 * completed-day rewards, and opened reward boxes by month. Reading and setting scores both go
 * through CacheMonthData, which parses a month at its first use and hands out a reference into the
 * cache, so later readers see a change at once. The setters change the map in memory first and
 * then store its whole JSON text. Load fetches just the crown total and must run before
 * SetTodayScore, which counts on from it.
 */
#include "profile/DataDaily.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

void ReportUnreadable(const std::string& key, const std::exception& e) {
    QVLog::Error("DataDaily: the record under " + key + " cannot be read: " + e.what());
}

// Both draw modes get a list of 31 entries, whatever the stored text lacked.
void Complete(DataDaily::MonthRecord& record) {
    // Indexing creates a missing mode, and a longer list is not cut. A stored {"1":[5]} becomes 5
    // and 30 zeros for mode 1 and 31 zeros for mode 3.
    for (int mode : {1, 3}) {
        auto& list = record[mode];
        if (list.size() < static_cast<size_t>(DataDaily::kDaysInRecord))
            list.resize(static_cast<size_t>(DataDaily::kDaysInRecord), 0);
    }
}

DataDaily::MonthRecord ParseMonth(const std::string& text) {
    const auto lists = platform::ReadJson<std::map<std::string, std::vector<int>>>(text);
    DataDaily::MonthRecord record;
    for (const auto& [name, list] : lists) {
        int mode = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), mode);
        // from_chars stops at the first character it cannot use, so "1x" yields 1 with end before
        // the x. The second test turns that into a rejection of the whole text.
        if (ec != std::errc{} || end != name.data() + name.size())
            throw platform::JsonError("draw mode \"" + name + "\" is no number");
        record[mode] = list;
    }
    Complete(record);
    return record;
}

// Compact, the draw modes in order: {"1":[...],"3":[...]}.
std::string MonthJson(const DataDaily::MonthRecord& record) {
    platform::Json j = platform::Json::object();
    for (const auto& [mode, list] : record) j[Number(mode)] = list;
    return j.dump();
}

// A missing mode, a day outside the list and an unsolved day all give 0, so callers need no range
// check of their own. The test for day < 1 matters for day 0, which would pass the size test and
// then index at -1.
int Entry(const DataDaily::MonthRecord& record, int day, int gameType) {
    const auto it = record.find(gameType);
    if (it == record.end() || day < 1 || static_cast<size_t>(day) > it->second.size()) return 0;
    return it->second[static_cast<size_t>(day - 1)];
}

}  // namespace

std::string DataDaily::DailyMonthKey(int year, int month) {
    return std::string(PrefsKey::Player_Daily_Month) + "_" + Number(year) + "_" + Number(month);
}

std::string DataDaily::DailyMonthDayKey(int year, int month, int day) {
    return std::string(PrefsKey::Player_Daily_Month_Day) + "_" + Number(year) + "_" + Number(month) + "_" +
           Number(day);
}

std::string DataDaily::DailyMonthKeyWithCustomer(int year, int month, std::string_view customer) {
    return DailyMonthKey(year, month) + "_" + std::string(customer);
}

// Builds on the month key, not on DailyMonthDayKey, so the two day keys differ in their prefix.
// For 5 March 2024 the text ends in "_2024_3_5_" and the customer. It names an entry inside a
// month's map; the map itself is stored under DailyMonthKeyWithCustomer.
std::string DataDaily::DailyMonthDayKeyWithCustomer(int year, int month, int day, std::string_view customer) {
    return DailyMonthKey(year, month) + "_" + Number(day) + "_" + std::string(customer);
}

// The cached maps are left as they are; their texts are read when a date is first asked for.
void DataDaily::Load() {
    totalCrown_ = QVPlayerPrefs::GetInt(PrefsKey::Player_Daily_TotoalCrown, 0);
    showingDay = 0;
    showingMonth = 0;
    showingYear = 0;
}

// Looks in the cache, then in the store, and otherwise starts a new month. The returned reference
// stays valid while other months are added, because std::map does not move its elements.
DataDaily::MonthRecord& DataDaily::CacheMonthData(int year, int month) {
    const std::string key = DailyMonthKey(year, month);
    if (auto it = cachedScores.find(key); it != cachedScores.end()) return it->second;
    const std::string text = QVPlayerPrefs::GetString(key);
    // A month without stored text is written as zeros here, so even a plain question such as
    // Solved can write to the store.
    if (text.empty()) return InitMonthData(year, month, 1);
    try {
        // The right side is evaluated before the cache is indexed, so a throw from ParseMonth
        // leaves no empty entry behind.
        return cachedScores[key] = ParseMonth(text);
    } catch (const std::exception& e) {
        // The damaged text stays stored until a score of this month is written.
        ReportUnreadable(key, e);
        // Caching a zero record keeps later calls from parsing and reporting the same text again.
        MonthRecord empty;
        Complete(empty);
        return cachedScores[key] = std::move(empty);
    }
}

// Replaces both the stored text and the cached record of the month with zeros, so it must not be
// called for a month that holds scores.
DataDaily::MonthRecord& DataDaily::InitMonthData(int year, int month, int /*day*/) {
    MonthRecord record;
    Complete(record);
    const std::string key = DailyMonthKey(year, month);
    QVPlayerPrefs::SaveString(key, MonthJson(record));
    return cachedScores[key] = std::move(record);
}

bool DataDaily::Solved(int year, int month, int day, int gameType) {
    return Entry(CacheMonthData(year, month, day), day, gameType) != 0;
}

void DataDaily::SetTodayScore(int year, int month, int day, int score, int gameType) {
    MonthRecord& record = CacheMonthData(year, month, day);
    // Must be taken before the score is stored, or a replay of a crowned date would count again.
    // With 500 in mode 1 and 0 in mode 3, a score of 800 in mode 3 turns the pair complete and
    // adds a crown; a later 900 finds it complete already and adds none.
    const bool wasCrowned = Entry(record, day, 1) != 0 && Entry(record, day, 3) != 0;
    // Uses find rather than indexing so that an unknown draw mode does not add a list to the
    // record. Such a mode, or a day outside the list, changes no entry, yet the month is still
    // written below.
    if (auto it = record.find(gameType); it != record.end()) {
        std::vector<int> list = it->second;
        if (day >= 1 && static_cast<size_t>(day) <= list.size()) {
            QVLog::Debug("==gameType==" + Number(gameType) + "==i==" + Number(day - 1));
            list[static_cast<size_t>(day - 1)] = score;
        }
        it->second = std::move(list);
    }
    if (!wasCrowned && Entry(record, day, 1) != 0 && Entry(record, day, 3) != 0) {
        ++totalCrown_;
        QVPlayerPrefs::SetInt(PrefsKey::Player_Daily_TotoalCrown, totalCrown_);
    }
    const std::string json = MonthJson(record);
    // One flush for the score and the crown total.
    QVPlayerPrefs::SaveString(DailyMonthKey(year, month), json);
    QVLog::Debug("==after==SetTodayScore==" + json);
}

int DataDaily::GetScore(int year, int month, int day, int gameType) {
    return Entry(CacheMonthData(year, month, day), day, gameType);
}

int DataDaily::GetCompleteCount(int year, int month, int day, int gameType) {
    const MonthRecord& record = CacheMonthData(year, month, day);
    const auto it = record.find(gameType);
    if (it == record.end()) return 0;
    int count = 0;
    for (int entry : it->second) count += entry > 0;
    return count;
}

// Compares the two totals without matching dates: 5 days in mode 1 and 3 days in mode 3 give 3,
// whichever days they are.
int DataDaily::GetOneCardAndThreeCardAllCompleteCount(int year, int month, int day) {
    return std::min(GetCompleteCount(year, month, day, 1), GetCompleteCount(year, month, day, 3));
}

int DataDaily::GetTodayCompleteCount(int year, int month, int day, int gameType) {
    try {
        const MonthRecord& record = CacheMonthData(year, month, day);
        // Tested after the month is fetched, so a call with another mode still loads or creates
        // the month.
        if (gameType != 1 && gameType != 3) return 0;
        return Entry(record, day, gameType) > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        QVLog::Debug(std::string("======================") + e.what());
        return 0;
    }
}

// Checks the map in memory, not the store; stored rewards get there through GetRewardsDataIsHave.
bool DataDaily::SetRewardsData(int year, int month, int day, int index) {
    const std::string key = DailyMonthDayKey(year, month, day) + "Rewards";
    if (getRewards.contains(key)) return false;
    getRewards[key] = index;
    // The whole map goes under this one date's key, so the text can also hold entries of other
    // dates.
    const std::string json = platform::WriteJson(getRewards);
    QVPlayerPrefs::SetString(key, json);
    // The text just written replaces the damaged one, so the date may be read from the store
    // again.
    unreadableRewards_.erase(key);
    QVLog::Debug("==SetRewardsData==" + json);
    return true;
}

bool DataDaily::GetRewardsDataIsHave(int year, int month, int day) {
    const std::string key = DailyMonthDayKey(year, month, day) + "Rewards";
    if (unreadableRewards_.contains(key)) return false;
    const std::string text = QVPlayerPrefs::GetString(key);
    if (text.empty()) return false;
    try {
        // Replaces the map instead of merging into it: dates absent from this text leave memory
        // but keep the text stored under their own keys. If reading throws, the map stays as it
        // was.
        getRewards = platform::ReadJson<std::map<std::string, int>>(text);
    } catch (const std::exception& e) {
        ReportUnreadable(key, e);
        unreadableRewards_.insert(key);
        return false;
    }
    return getRewards.contains(key);
}

// Reads a month's map at its first use and caches it even when it is empty or unreadable, so an
// error is reported once. Unlike a score month, a missing one is not written.
std::map<std::string, int>& DataDaily::ClaimedBoxMap(const std::string& monthKey) {
    if (auto it = tobrinGetRewards.find(monthKey); it != tobrinGetRewards.end()) return it->second;
    std::map<std::string, int> claimed;
    const std::string text = QVPlayerPrefs::GetString(monthKey);
    if (!text.empty()) {
        try {
            claimed = platform::ReadJson<std::map<std::string, int>>(text);
        } catch (const std::exception& e) {
            ReportUnreadable(monthKey, e);
        }
    }
    return tobrinGetRewards[monthKey] = std::move(claimed);
}

int DataDaily::GetTobrinGetRewards(int year, int month, int day) {
    const auto& claimed = ClaimedBoxMap(DailyMonthKeyWithCustomer(year, month, TobrinGetRewardsKey));
    const auto it = claimed.find(DailyMonthDayKeyWithCustomer(year, month, day, TobrinGetRewardsKey));
    return it == claimed.end() ? 0 : it->second;
}

// The reference leads into the cache, so GetTobrinGetRewards sees the result at once. An earlier
// result for the date is overwritten, and the month's other dates are written along with it.
void DataDaily::SetTobrinGetRewards(int year, int month, int day, int result) {
    const std::string monthKey = DailyMonthKeyWithCustomer(year, month, TobrinGetRewardsKey);
    auto& claimed = ClaimedBoxMap(monthKey);
    claimed[DailyMonthDayKeyWithCustomer(year, month, day, TobrinGetRewardsKey)] = result;
    QVPlayerPrefs::SetString(monthKey, platform::WriteJson(claimed));
}

}  // namespace Tervalo
