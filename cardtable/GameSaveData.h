#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "cardtable/RecordList.h"
#include "foundation/GameDate.h"

namespace Tervalo {

// The unfinished game as stored under the twelve "GameData_" keys: piles, faces, deal order with its
// dog-food marks, undo history, score, moves, clock, win flag, type, code and date. The game state and the
// draw mode live beside it (GameSaveHelper).
class GameSaveData {
public:
    static constexpr const char* Tag = "[GameSaveData] ";

    bool isWin = false;
    int score = 0;
    int step = 0;
    std::string time;
    int levelCode = 0;
    GameDate date = GameDates::Earliest();
    GameType type = GameType::Normal;
    std::vector<std::vector<int>> stacks;
    std::vector<int> cardState;
    std::vector<int> randomCards;
    std::vector<RecordSaveData> records;
    std::optional<std::vector<int>> cardDogFoodStates;

    // Writes every key (without flushing each) and then flushes the store; incomplete data writes nothing.
    // The debug line with the whole record is left out of the saves that follow every move (logRecord false).
    void Save(bool logRecord = true) const;

    // The stored record, or nothing. A record that is there but cannot be put on the table (bad JSON, a
    // missing key, lengths, card ids other than 0-51 once each, pile ids, date) gives nothing and says why
    // in damage; a record that is simply not there leaves damage empty.
    static std::optional<GameSaveData> Load();
    static std::optional<GameSaveData> Load(std::string& damage);
    bool LoadFromPrefs(std::string& damage);

    // Why this record cannot be restored onto a table of 15 piles and 52 cards; empty when it can.
    std::string Check() const;

    // Removes the twelve keys.
    static void Delete();
};

}  // namespace Tervalo
