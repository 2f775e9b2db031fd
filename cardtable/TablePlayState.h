#pragma once

namespace Tervalo {

class GameController;

// What the card table is doing now. The table writes and reads it itself; the game scene's controller shows
// the same fields as its own (GameManager::gameController, isCardMoving, isAutoComplete, iChallenge).
struct TablePlayState {
    GameController* gameController = nullptr;  // the controller of the table in play
    bool isCardMoving = false;                 // a card move is on its way
    bool isAutoComplete = false;               // the automatic play-out of the deal was started
    int iChallenge = 1;                        // draw count of the daily deal in play or last played: 1 or 3

    static TablePlayState& Current() {
        static TablePlayState state;
        return state;
    }
    // The state goes with the table's controller: a new table starts with nothing moving or playing out.
    static void Reset() { Current() = TablePlayState{}; }
};

}  // namespace Tervalo
