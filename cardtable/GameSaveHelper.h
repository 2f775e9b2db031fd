#pragma once
#include <optional>
#include <string>
#include <vector>

#include "profile/CardStyleOwnership.h"

namespace Tervalo {

class GameSaveData;

// The card table's preference routines: the stored game state and classic draw mode, the unfinished game
// and the two best-ten lists. The owned win animations, card backs and card fronts are the player's records
// (CardStyleOwnership), reachable under this name too.
class GameSaveHelper : public CardStyleOwnership {
public:
    static int GetGameState();
    // Stored and flushed.
    static void SetGameState(int state);
    static int GetGameDifficulty();
    // Copies the draw-mode setting into "GameData_Difficulty", flushed.
    static void SetGameDifficulty();

    // Gathers the unfinished game from the table and writes it; a failure is a debug line. The saves after
    // every move pass logRecord false: no debug line with the whole record.
    static void SaveGame(bool logRecord = true);
    static std::optional<GameSaveData> LoadGame();
    // The table's two best-ten lists; a failure is a debug line.
    static void SaveScoreTime();
};

}  // namespace Tervalo
