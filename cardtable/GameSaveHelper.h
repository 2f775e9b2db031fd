#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

class GameSaveData;

// The card table's preference routines: the stored game state and classic draw mode, the unfinished game,
// the two best-ten lists and the owned win animations, card backs and card fronts.
class GameSaveHelper {
public:
    static int GetGameState();
    // Stored and flushed.
    static void SetGameState(int state);
    static int GetGameDifficulty();
    // Copies the draw-mode setting into "GameData_Difficulty", flushed.
    static void SetGameDifficulty();

    // Gathers the unfinished game from the table and writes it; a failure is a debug line.
    static void SaveGame();
    static std::optional<GameSaveData> LoadGame();
    // The table's two best-ten lists; a failure is a debug line.
    static void SaveScoreTime();

    // Owned lists of "1" and "0" by index; a missing key is written with its default first.
    static std::vector<std::string> GetCardWinAniHave();
    static bool SetCardWinAniHave(int index, bool isOpen);
    static bool SetRandomCardWinAniHave(int& index);
    static std::vector<std::string> GetCardBackHave();
    static bool SetCardBackHave(int index, bool isOpen);
    static bool SetRandomCardBackHave(int& index);
    // Whether the back at that list position is owned, read without writing or logging (the cards ask on
    // every redraw).
    static bool IsCardBackOwned(int index);
    // Five groups of owned card ids, one per front style.
    static std::vector<std::vector<int>> GetCardFrontStyleHaveCount();
    // Adds the card to the first front style that is not complete; false when it is there already.
    static bool AddCardFrontStyleHaveCount(int num);

    static std::string DefaultCardFrontStyleText();
};

}  // namespace Tervalo
