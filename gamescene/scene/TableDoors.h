#pragma once

namespace Tervalo {

// The game scene's side of the doors the card table and the daily screens declare below it: the screens
// only the scene can open. Installed once at start-up (app/main.cpp; the test tables do the same).
class TableDoors {
public:
    static void Install();
};

}  // namespace Tervalo
