#pragma once

namespace Tervalo {

// The game's side of the doors the card table and the deal catalogue declare below it: the settings model,
// the screens, the analytics, the pet data, the player's counters and the ad policy. Installed once at
// start-up (app/main.cpp; the test tables do the same).
class TableDoors {
public:
    static void Install();
};

}  // namespace Tervalo
