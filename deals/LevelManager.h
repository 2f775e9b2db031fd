#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "deals/Level.h"
#include "foundation/SingletonComponent.h"
#include "platform/scene/Handle.h"

namespace Tervalo {

class LevelDBManager;

// The single deal source. Reads the deal tables through the database component of the scene object tagged
// "LevelDBManager", holds the built-in lists of row ids, and per draw mode (1 or 3) the cache of active deal
// codes not yet handed out and the record of codes played, so that the random picker hands out every active
// deal of a mode once before it repeats any.
//
// Every picker gives nothing for a draw mode without a cache entry (anything but 1 and 3), and nothing when
// the database is missing; the new-game flow then shuffles the deck.
class LevelManager : public SingletonComponent<LevelManager> {
public:
    static constexpr const char* kObjectName = "LevelManager";
    // Stem of the preference keys of the played-deal records: "Dog_PlayedLevelCode_1", "..._3".
    static constexpr std::string_view PlayedLevelCode = "Dog_PlayedLevelCode";

    LevelManager();
    void OnDestroy() override;

    // Draw mode -> active deal codes not yet handed out, in row-Id order.
    std::map<int, std::vector<int>> cache;
    // Draw mode -> number of active codes read at the last caching.
    std::map<int, int> cacheCodeCount;
    // Draw mode -> played deal codes in the order handed out; a code may stand twice.
    std::map<int, std::vector<int>> cachePlayedForLvCode;
    // Draw mode -> positions already used by GetEasyIndex.
    std::map<int, std::vector<int>> easyPlayDict;

    // Row ids, never deal codes.
    std::vector<int> easyList5;
    std::vector<int> passList_1;  // daily deals of draw one, by day of the year
    std::vector<int> passList_3;  // daily deals of draw three, by day of the year
    std::vector<int> playedEasyList;
    std::vector<int> playedPassList_1;
    std::vector<int> playedPassList_3;
    std::vector<int> topTwentyLvCode;  // the first forty classic draw-one deals (forty, despite the name)

    // Pickers the new-game flow uses.
    std::optional<Level> GetEaseLevel(int difficult);
    std::optional<Level> GetTopFortyEaseLevelForID(int difficult);
    std::optional<Level> Daily(int difficult, std::chrono::year_month_day date);
    std::optional<Level> GetLevelFromId(int difficult, int id);
    std::optional<Level> GetLevel(int difficult, int code);
    // Free random mode: no record for the mode, or a record at least as long as the active codes.
    bool GetIsRandom(int diff) const;

    // Pickers the flow does not call.
    std::optional<Level> Next(int difficult);
    // -1 for an empty list.
    int GetEasyIndex(int diff, const std::vector<int>& lvCodeList, std::mt19937& random);
    std::optional<Level> GetGuideLevel(int difficult);
    std::optional<Level> RandomWinnableGame(int difficult);
    std::optional<Level> GetPassLevelD(int difficult);
    std::optional<Level> GetEasyLevelD(int difficult);

    // Catalogue upkeep.
    std::vector<int> GetLevelsCode(int difficult);
    static std::string TableName(int difficult);
    void CacheLevel(int difficult);
    void LoadPlayedLevelCode();
    std::vector<int> LoadPlayedLevelCode(int diff);
    void SavePlayedLevelCode();
    void SavePlayedLevelCode(int diff);
    void RemovePlayedCacheLvCode();
    void RemovePlayedCacheLvCode(int diff);

    // Tests fix the random picks.
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

protected:
    void Init() override;

private:
    enum class Key { Code, Id };
    struct Loaded {
        std::optional<Level> level;
        bool refused = false;  // the row exists but cannot be dealt
    };
    Loaded Load(int difficult, Key key, int value);
    int RandomPosition(size_t count);
    void RecordPlayed(int difficult, int code);
    void Refuse(int difficult, int code);
    void RefillWhenFree(int difficult);
    const std::vector<int>& DailyList(int difficult) const {
        return difficult == 1 ? passList_1 : passList_3;
    }
    std::optional<Level> PickUnplayed(int difficult, const std::vector<int>& list, std::vector<int>& played);

    platform::Handle<LevelDBManager> dbManager_;
    // Draw mode -> codes of rows refused in this run.
    std::map<int, std::set<int>> refused_;
    std::mt19937 random_;
};

}  // namespace Tervalo
