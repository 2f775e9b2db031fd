#include "deals/LevelManager.h"

#include <algorithm>
#include <exception>

#include "deals/LevelDBManager.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/scene/World.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"

namespace Tervalo {
namespace {
using QVSdk::QVLog;
using std::to_string;

constexpr int kDrawModes[] = {1, 3};

// Rows of the shipped tables: every id a built-in list gives must exist there.
constexpr int kRowsLevel1 = 6640;
constexpr int kRowsLevel3 = 5158;

// The only table names a statement may hold; the draw mode chooses one, and values are bound, never spliced.
std::optional<std::string> DealTable(int difficult) {
    switch (difficult) {
        case 1:
            return "Level_1";
        case 3:
            return "Level_3";
        default:
            return std::nullopt;
    }
}

std::string PlayedKey(int diff) {
    return std::string(LevelManager::PlayedLevelCode) + "_" + to_string(diff);
}

// A position past the end of a list wraps round to the start.
size_t Wrap(size_t position, size_t length) {
    return position % length;
}

void RemoveOne(std::vector<int>& list, int value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int DayOfYear(std::chrono::year_month_day date) {
    using namespace std::chrono;
    return static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count()) + 1;
}

// The daily lists name one deal per day of the year. Only some entries are fixed (`fixed`: position -> row
// id); the others follow this rule, so the lists are the same on every build:
//   walk the row ids id(k) = (k * 2731) mod tableSize + 1 for k = 0, 1, 2, ... (2731 is prime to both table
//   sizes, so the walk meets every row once); first every free position from 1 to 366 (the days a date can
//   reach), in order, takes the next id of the walk that is unused and lies in [lo, hi]; then every other
//   free position, in order, takes the next unused id of a fresh walk.
// All entries are different, so no two days of a year share a deal of one draw mode.
std::vector<int> BuildDailyList(int tableSize, size_t length, int lo, int hi,
                                const std::map<size_t, int>& fixed) {
    constexpr int64_t kStride = 2731;
    std::vector<int> list(length, 0);
    std::vector<bool> used(static_cast<size_t>(tableSize) + 1, false);
    for (auto [position, id] : fixed) {
        list[position] = id;
        used[static_cast<size_t>(id)] = true;
    }
    const auto fill = [&](size_t from, size_t to, int low, int high) {
        int64_t k = 0;
        for (size_t position = from; position <= to; ++position) {
            if (list[position] != 0) continue;
            int id = 0;
            do {
                id = static_cast<int>((k++ * kStride) % tableSize) + 1;
            } while (used[static_cast<size_t>(id)] || id < low || id > high);
            list[position] = id;
            used[static_cast<size_t>(id)] = true;
        }
    };
    fill(1, 366, lo, hi);
    fill(0, length - 1, 1, tableSize);
    return list;
}

std::vector<int> BuildPassList1() {
    constexpr size_t kLength = 5074;
    std::map<size_t, int> fixed;
    // The first 56 entries ascend from row 1, leaving out row 4.
    for (size_t position = 0, id = 1; position < 56; ++position, ++id) {
        if (id == 4) ++id;
        fixed[position] = static_cast<int>(id);
    }
    fixed[59] = 4168;
    fixed[60] = 4209;
    fixed[61] = 4533;
    fixed[365] = 5786;
    fixed[366] = 5925;
    fixed[kLength - 3] = 3978;
    fixed[kLength - 2] = 3841;
    fixed[kLength - 1] = 1093;
    return BuildDailyList(kRowsLevel1, kLength, 2, 6635, fixed);
}

std::vector<int> BuildPassList3() {
    constexpr size_t kLength = 1170;
    const std::map<size_t, int> fixed = {
        {0, 1076},           {1, 2889},           {2, 1159},           {3, 3853},   {4, 4837},
        {59, 3405},          {60, 1317},          {61, 1900},          {365, 3963}, {366, 4463},
        {kLength - 3, 2952}, {kLength - 2, 1475}, {kLength - 1, 1410},
    };
    return BuildDailyList(kRowsLevel3, kLength, 30, 5152, fixed);
}
}  // namespace

LevelManager::LevelManager()
    : easyList5{3, 6, 10, 11, 14, 15, 16, 18, 20, 23, 24, 26, 28, 30, 37},
      passList_1(BuildPassList1()),
      passList_3(BuildPassList3()),
      topTwentyLvCode{7,    2,    1440, 515,  4,    5,    791,  1010, 8,    4828, 1611, 407,  1349, 1583,
                      314,  12,   791,  4556, 5199, 1047, 1050, 992,  506,  1473, 1224, 1589, 2237, 1068,
                      3971, 1707, 2199, 1094, 3203, 3749, 3570, 112,  3979, 4671, 2015, 118},
      random_(std::random_device{}()) {}

void LevelManager::Init() {
    if (auto* object = platform::World::Instance().FindWithTag(LevelDBManager::Tag))
        if (auto* db = object->GetComponent<LevelDBManager>()) dbManager_ = db->handleAs<LevelDBManager>();
    if (!dbManager_)
        QVLog::Error(
            "[Level] no deal database: no scene object tagged \"LevelDBManager\" with its component; "
            "deals will be shuffled");
    LoadPlayedLevelCode();
    for (int mode : kDrawModes) CacheLevel(mode);
    RemovePlayedCacheLvCode();
}

void LevelManager::OnDestroy() {
    SavePlayedLevelCode();
}

std::string LevelManager::TableName(int difficult) {
    return "Level_" + to_string(difficult);
}

LevelManager::Loaded LevelManager::Load(int difficult, Key key, int value) {
    const std::string where = key == Key::Code ? " W WHERE W.Code = " : " W WHERE W.id = ";
    QVLog::Debug("sql: SELECT W.Id, W.Code, W.Cards FROM " + TableName(difficult) + where + to_string(value));
    const auto table = DealTable(difficult);
    auto* db = dbManager_.get();
    if (!table || !db) return {};
    auto rows = db->Query("SELECT W.Id, W.Code, W.Cards FROM " + *table + where + "?", {value}, 1);
    if (rows.empty()) return {};
    Level& level = rows.front();
    if (!level.HasFullDeck()) {
        QVLog::Error("[Level] refused deal Id " + to_string(level.Id) + " Code " + to_string(level.Code) +
                     " of " + *table + ": Cards must hold the card ids 0 to 51 once each, not \"" +
                     level.Cards.value_or("") + "\"");
        Refuse(difficult, level.Code);
        return {std::nullopt, true};
    }
    return {std::move(level), false};
}

std::optional<Level> LevelManager::GetLevel(int difficult, int code) {
    return Load(difficult, Key::Code, code).level;
}

std::optional<Level> LevelManager::GetLevelFromId(int difficult, int id) {
    return Load(difficult, Key::Id, id).level;
}

std::vector<int> LevelManager::GetLevelsCode(int difficult) {
    const std::string query = " W WHERE Active = 1 ORDER BY W.Id";
    QVLog::Debug("sql: SELECT W.Id, W.Code FROM " + TableName(difficult) + query);
    std::vector<int> codes;
    const auto table = DealTable(difficult);
    if (auto* db = dbManager_.get(); table && db)
        for (const Level& row : db->Query("SELECT W.Id, W.Code FROM " + *table + query))
            codes.push_back(row.Code);
    QVLog::Debug(to_string(difficult) + " : " + to_string(codes.size()));
    return codes;
}

void LevelManager::CacheLevel(int difficult) {
    auto codes = GetLevelsCode(difficult);
    // Rows found unfit to deal in this run stay out, so the count is of deals that can be handed out.
    if (auto bad = refused_.find(difficult); bad != refused_.end())
        std::erase_if(codes, [&](int code) { return bad->second.contains(code); });
    cacheCodeCount[difficult] = static_cast<int>(codes.size());
    cache[difficult] = std::move(codes);
}

void LevelManager::Refuse(int difficult, int code) {
    refused_[difficult].insert(code);
    const auto it = cache.find(difficult);
    if (it == cache.end() || !Contains(it->second, code)) return;
    std::erase(it->second, code);
    --cacheCodeCount[difficult];
    RefillWhenFree(difficult);
}

void LevelManager::RefillWhenFree(int difficult) {
    // Once the record covers the catalogue, picks are free; a full cache spreads them over every active deal
    // rather than over the few codes that happened to be left (a record can hold a code twice).
    if (GetIsRandom(difficult) && cache[difficult].size() < static_cast<size_t>(cacheCodeCount[difficult]))
        CacheLevel(difficult);
}

bool LevelManager::GetIsRandom(int diff) const {
    const auto record = cachePlayedForLvCode.find(diff);
    if (record == cachePlayedForLvCode.end()) return true;
    const auto count = cacheCodeCount.find(diff);
    const size_t active = count == cacheCodeCount.end() ? 0 : static_cast<size_t>(count->second);
    return record->second.size() >= active;
}

int LevelManager::RandomPosition(size_t count) {
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    return static_cast<int>(Wrap(pick(random_) + 1, count));
}

void LevelManager::RecordPlayed(int difficult, int code) {
    cachePlayedForLvCode[difficult].push_back(code);
    RemoveOne(cache[difficult], code);
    // Written at every pick, so a killed app keeps it once the store has been flushed (pause, quit).
    SavePlayedLevelCode(difficult);
    RefillWhenFree(difficult);
}

std::optional<Level> LevelManager::GetEaseLevel(int difficult) {
    if (!cache.contains(difficult)) return std::nullopt;
    if (cache[difficult].empty()) CacheLevel(difficult);
    auto& codes = cache[difficult];
    // A row that cannot be dealt leaves the cache for the run and another code is drawn; every refusal takes
    // one code out for good, so the tries end.
    while (!codes.empty()) {
        const int position = RandomPosition(codes.size());
        const int code = codes[static_cast<size_t>(position)];
        QVLog::Debug("[Level] Next: index: " + to_string(position) + " , code : " + to_string(code) +
                     " , difficult : " + to_string(difficult));
        Loaded loaded = Load(difficult, Key::Code, code);
        if (loaded.refused) {
            if (codes.empty()) CacheLevel(difficult);
            continue;
        }
        if (!loaded.level) return std::nullopt;
        if (!GetIsRandom(difficult)) RecordPlayed(difficult, loaded.level->Code);
        return loaded.level;
    }
    return std::nullopt;
}

std::optional<Level> LevelManager::GetTopFortyEaseLevelForID(int difficult) {
    if (!cache.contains(difficult)) return std::nullopt;
    const int played = PlayerManager::Instance().ClassicPlayTime;
    const int threshold = GameAdHelper::defultRandomPlayTime;
    int position = 0;
    if (played <= threshold) {
        QVLog::Debug("[Level] Easy Level------------>");
        position = played - 1;
    } else {
        QVLog::Warning(to_string(played) + ">" + to_string(threshold) + "请检查代码!");
        position = RandomPosition(topTwentyLvCode.size());
    }
    if (position < 0) return std::nullopt;
    position = static_cast<int>(Wrap(static_cast<size_t>(position), topTwentyLvCode.size()));
    const int id = topTwentyLvCode[static_cast<size_t>(position)];
    QVLog::Debug("[Level] Next: index: " + to_string(position) + " , id : " + to_string(id) +
                 " , difficult : " + to_string(difficult));
    auto level = GetLevelFromId(difficult, id);
    if (!level) return std::nullopt;
    if (!GetIsRandom(difficult)) RecordPlayed(difficult, level->Code);
    return level;
}

std::optional<Level> LevelManager::Daily(int difficult, std::chrono::year_month_day date) {
    if (!cache.contains(difficult) || !date.ok()) return std::nullopt;
    const auto& list = DailyList(difficult);
    const size_t position = Wrap(static_cast<size_t>(DayOfYear(date)), list.size());
    return GetLevelFromId(difficult, list[position]);
}

std::optional<Level> LevelManager::Next(int difficult) {
    const auto it = cache.find(difficult);
    if (it == cache.end() || it->second.empty()) return std::nullopt;
    const std::vector<int> codes = it->second;
    int position = 0;
    if (PlayerManager::Instance().PlayTime < 3) {
        QVLog::Debug("[Level] Easy Level------------>");
        position = GetEasyIndex(difficult, codes, random_);
    } else {
        position = RandomPosition(codes.size());
    }
    const int code = codes[static_cast<size_t>(position)];
    QVLog::Debug("[Level] Next: index: " + to_string(position) + " , code : " + to_string(code) +
                 " , difficult : " + to_string(difficult));
    return GetLevel(difficult, code);
}

int LevelManager::GetEasyIndex(int diff, const std::vector<int>& lvCodeList, std::mt19937& random) {
    const int limit = static_cast<int>(std::min<size_t>(lvCodeList.size(), 40));
    if (limit == 0) return -1;
    auto& used = easyPlayDict[diff];
    if (used.size() >= static_cast<size_t>(limit)) {
        QVLog::Debug("clear easy index--------------------->" + to_string(diff));
        used.clear();
    }
    std::uniform_int_distribution<int> pick(0, limit - 1);
    int r = 0;
    for (int attempt = 1; attempt <= limit; ++attempt) {
        r = pick(random);
        QVLog::Debug("GetEasyIndex : " + to_string(r) + " , count : " + to_string(attempt));
        if (!Contains(used, r)) {
            used.push_back(r);
            return r;
        }
    }
    return r;
}

std::optional<Level> LevelManager::GetGuideLevel(int difficult) {
    const auto it = cache.find(difficult);
    if (it == cache.end() || it->second.empty()) return std::nullopt;
    const int code = it->second.front();
    QVLog::Debug("[Level] GetGuideLevel: index: 0 , code : " + to_string(code) +
                 " , difficult : " + to_string(difficult));
    return GetLevel(difficult, code);
}

std::optional<Level> LevelManager::RandomWinnableGame(int difficult) {
    if (!cache.contains(difficult)) return std::nullopt;
    const auto& list = DailyList(difficult);
    // The last entry is never chosen.
    std::uniform_int_distribution<size_t> pick(0, list.size() - 2);
    return GetLevelFromId(difficult, list[Wrap(pick(random_), list.size())]);
}

std::optional<Level> LevelManager::PickUnplayed(int difficult, const std::vector<int>& list,
                                                std::vector<int>& played) {
    // Works on a copy: the built-in list itself must not shrink, the daily picker reads it by position.
    std::vector<int> left;
    for (int id : list)
        if (!Contains(played, id)) left.push_back(id);
    if (left.empty()) return std::nullopt;
    std::uniform_int_distribution<size_t> pick(0, left.size() - 1);
    const int id = left[pick(random_)];
    played.push_back(id);
    return GetLevelFromId(difficult, id);
}

std::optional<Level> LevelManager::GetPassLevelD(int difficult) {
    if (!cache.contains(difficult)) return std::nullopt;
    return PickUnplayed(difficult, DailyList(difficult),
                        difficult == 1 ? playedPassList_1 : playedPassList_3);
}

std::optional<Level> LevelManager::GetEasyLevelD(int difficult) {
    if (!cache.contains(difficult)) return std::nullopt;
    return PickUnplayed(difficult, easyList5, playedEasyList);
}

void LevelManager::LoadPlayedLevelCode() {
    for (int mode : kDrawModes) cachePlayedForLvCode[mode] = LoadPlayedLevelCode(mode);
}

std::vector<int> LevelManager::LoadPlayedLevelCode(int diff) {
    const std::string text = QVSdk::QVPlayerPrefs::GetString(PlayedKey(diff));
    if (text.empty()) return {};
    try {
        return platform::ReadJson<std::vector<int>>(text);
    } catch (const std::exception& e) {
        QVLog::Error(e.what());
        return {};
    }
}

void LevelManager::SavePlayedLevelCode() {
    for (int mode : kDrawModes) SavePlayedLevelCode(mode);
}

void LevelManager::SavePlayedLevelCode(int diff) {
    const auto record = cachePlayedForLvCode.find(diff);
    // An empty record writes nothing, so an older stored one stays.
    if (record == cachePlayedForLvCode.end() || record->second.empty()) return;
    try {
        QVSdk::QVPlayerPrefs::SetString(PlayedKey(diff), platform::WriteJson(record->second));
    } catch (const std::exception& e) {
        QVLog::Error(e.what());
    }
}

void LevelManager::RemovePlayedCacheLvCode() {
    for (int mode : kDrawModes) RemovePlayedCacheLvCode(mode);
}

void LevelManager::RemovePlayedCacheLvCode(int diff) {
    if (GetIsRandom(diff)) return;
    for (int code : cachePlayedForLvCode[diff]) RemoveOne(cache[diff], code);
}

}  // namespace Tervalo
