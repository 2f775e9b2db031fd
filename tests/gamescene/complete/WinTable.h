#pragma once
// A table one move from won, for the tests of what a win starts: every card on its foundation but the king
// of diamonds, face up on the first tableau pile; a tap on that king wins. Or the whole pack on its
// foundations without the win, for what is started by hand.
#include <vector>

#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"

namespace testsupport {

// Piles 7 to 10 from ace up: clubs, hearts, spades and diamonds (to the queen unless kings).
inline std::vector<CardTableDriver::Placed> Foundations(bool diamondKing) {
    std::vector<int> clubs, hearts, spades, diamonds;
    for (int r = 1; r <= 13; ++r) {
        clubs.push_back(table::Clubs(r));
        hearts.push_back(table::Hearts(r));
        spades.push_back(table::Spades(r));
        if (r < 13 || diamondKing) diamonds.push_back(table::Diamonds(r));
    }
    return {{7, clubs}, {8, hearts}, {9, spades}, {10, diamonds}};
}

// No card keeps the food mark the deal drew at random: a marked last king would fill the food bar on one run
// and not the next.
inline void LayWithoutFood(const std::vector<CardTableDriver::Placed>& piles, int drawMode) {
    CardTableDriver::Arrange(piles, drawMode);
    for (auto* card : Tervalo::ShareData::cards) card->ResetCardDogFood();
}

inline void LayOneMoveFromWon(int drawMode) {
    auto piles = Foundations(false);
    piles.push_back({0, {table::Diamonds(13)}});
    LayWithoutFood(piles, drawMode);
}

inline void LayAllOnFoundations() {
    LayWithoutFood(Foundations(true), 1);
}

inline void TapTheLastKing() {
    GameSceneDriver::Tap(GameSceneDriver::CardPoint(GameSceneDriver::C(table::Diamonds(13))));
    GameSceneDriver::Settle();
}

}  // namespace testsupport
