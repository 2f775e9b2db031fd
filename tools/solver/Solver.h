#pragma once
// A full-information Klondike solver for the game's rules: draw one or three, unlimited turn-backs of the
// waste, cards may come back from the foundations, only a King goes on an empty tableau pile, any face-up
// run moves as a whole. Depth-first search with a transposition table over a compact state; the budget is
// counted in search nodes so that every machine gets the same answer. Positions where some card can
// provably never get home are dropped at once, which is what lets the search prove most lost deals.
#include <cstdint>
#include <string>
#include <vector>

#include "Deal.h"

namespace solver {

enum class Outcome { Won, Lost, Unknown };
const char* OutcomeName(Outcome o);

struct SolveOptions {
    int draw = 1;                   // 1 or 3 cards per stock touch
    uint64_t budget = 50'000'000;   // search nodes before giving up; decides 99 % of random deals
    bool foundationReturns = true;  // may cards come back from the foundations (the game allows it)
    bool stuckCardTest = true;      // drop positions where some card can never get home
};

struct SolveResult {
    Outcome outcome = Outcome::Unknown;
    uint64_t nodes = 0;
    uint64_t peakBytes = 0;  // the most the search held: its table, states and moves
    // The solution as designer move tokens ("M:14" a stock touch, "T:from-index-to" a card or run move),
    // with the game's pile ids; empty unless won.
    std::vector<std::string> moves;
    int turnBacks = 0;          // stock touches that turned the waste back
    int foundationReturns = 0;  // cards taken back from a foundation
};

SolveResult Solve(const DealOrder& deal, const SolveOptions& options);

// How many cards a simple player gets home: no look-ahead, always the first move of a fixed preference
// (foundation, a run that turns a card, waste card, King to an empty pile, stock touch), until a whole pass
// through the stock changes nothing.
int GreedyCardsHome(const DealOrder& deal, int draw);

}  // namespace solver
