#pragma once
// A second, database-free deal source: the packaged text "Level/LevelData" of deals written as two-character
// card codes, kept as card ids by deal number. The game's deals come from the database; this one is read at
// start and asked for nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonComponent.h"

namespace Tervalo {

class NewLevelManager : public SingletonComponent<NewLevelManager> {
public:
    static constexpr const char* kObjectName = "NewLevelManager";
    static constexpr const char* kLevelDataPath = "Level/LevelData";

    // One deal of the file.
    struct LevData {
        int seed = 0;  // read, not used
        std::vector<std::string> seedStrArr;
        template <class V>
        void Fields(V& v) {
            v("seed", seed);
            v("seedStrArr", seedStrArr);
        }
    };
    // The whole file.
    struct Ll {
        std::vector<LevData> levelDate;
        template <class V>
        void Fields(V& v) {
            v("levelDate", levelDate);
        }
    };

    // The card id of a code: suit character "0", "2", "3", "1" for the id blocks from 0, 13, 26, 39; rank
    // "1".."9", "0" for ten, "J", "Q", "K". Nothing for any other code.
    static std::optional<int> CardIdOfCode(std::string_view code);

    // The deal's card ids, last code of the file first; nothing (and an error line) for an unknown deal.
    std::optional<std::vector<int>> GetCardIds(int levelID) const;

    // Reads the deal file again (creation does it once). Unreadable JSON is an error line and no deals.
    void Load();

    const std::map<int, std::vector<int>>& levelDateDic() const { return levelDateDic_; }

    // Declared with the file's record and never filled.
    std::unique_ptr<Ll> preLevel, simpleLevel, difficultLevel;

protected:
    void Init() override { Load(); }

private:
    std::map<int, std::vector<int>> levelDateDic_;
};

}  // namespace Tervalo
