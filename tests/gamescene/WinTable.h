#pragma once
// A table one move from won, for the tests of what a win starts: every card on its foundation but the king
// of diamonds, face up on the first tableau pile; a tap on that king wins.
#include <vector>

#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"

namespace testsupport {

inline void LayOneMoveFromWon(int drawMode) {
    std::vector<int> clubs, hearts, spades, diamonds;
    for (int r = 1; r <= 13; ++r) {
        clubs.push_back(table::Clubs(r));
        hearts.push_back(table::Hearts(r));
        spades.push_back(table::Spades(r));
        if (r < 13) diamonds.push_back(table::Diamonds(r));
    }
    CardTableDriver::Arrange(
        {{7, clubs}, {8, hearts}, {9, spades}, {10, diamonds}, {0, {table::Diamonds(13)}}}, drawMode);
}

inline void TapTheLastKing() {
    GameSceneDriver::Tap(GameSceneDriver::CardPoint(GameSceneDriver::C(table::Diamonds(13))));
    GameSceneDriver::Settle();
}

}  // namespace testsupport
