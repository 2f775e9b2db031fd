#pragma once
#include <string>

#include "cardtable/GameLogic.h"
#include "foundation/GameDate.h"

namespace Tervalo {

// The result of one won deal, made by the win handling and handed to the game-complete screen.
struct UDGameScore {
    int score = 0;  // final score, time bonus included
    int steps = 0;
    std::string time;  // elapsed time as QVTools::TimeString gives it
    int record = 0;    // the draw mode's best score, this win included
    int today = 0;     // today's best score, this win included
    int difficulty = 1;
    GameType type = GameType::Normal;
    GameDate date = GameDates::Earliest();  // the daily challenge's date, else when the deal was requested
    int totalWin = 0;                       // wins of both draw modes after this one; 0 for a winnable deal
    int coin = 10;
    int exp = 10;
    int oneGameGetFoodNumber = 0;  // dog food collected on the cards of this deal

    // "UDGameScore : " + the type's name + " date : " + the date as "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
};

}  // namespace Tervalo
