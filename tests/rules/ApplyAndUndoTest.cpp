// Moves played and taken back on seeded deals: every legal move's undo gives back the table exactly, the
// table stays whole, and the count of move sequences from a fixed deal is pinned so a rule change shows.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "cardtable/rules/KlondikeRules.h"

using namespace Tervalo::rules;

namespace {

// Deals a table that depends on nothing but the seed and the draw count, so each test can name its
// deal by these two numbers.
Table Deal(uint32_t seed, int draw) {
    std::vector<uint8_t> order(kCards);
    for (int i = 0; i < kCards; ++i) order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // Our own shuffle, so the pinned counts below do not depend on the standard library's.
    uint64_t state = seed;
    // Walks down from the last card and swaps each with one at a position from 0 to i, itself
    // included, so the order stays a permutation and no card is lost or doubled.
    for (int i = kCards - 1; i > 0; --i) {
        // Unsigned 64-bit arithmetic wraps in a defined way, so the same seed gives the same deal
        // on any platform.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Uses the high bits, because the low bits of such a generator repeat after a short
        // period.
        std::swap(order[static_cast<size_t>(i)],
                  order[static_cast<size_t>((state >> 33) % static_cast<uint64_t>(i + 1))]);
    }
    std::array<std::vector<uint8_t>, kTableauPiles> tableau;
    size_t next = 0;
    // Deals row by row, and row r skips the first r piles, so pile p ends up with p + 1 cards.
    // What is left of the order becomes the stock.
    for (int row = 0; row < kTableauPiles; ++row)
        for (int p = row; p < kTableauPiles; ++p) tableau[static_cast<size_t>(p)].push_back(order[next++]);
    return Table::Dealt(
        tableau, std::vector<uint8_t>(order.begin() + static_cast<std::ptrdiff_t>(next), order.end()), draw);
}

::testing::AssertionResult Whole(const Table& t) {
    std::set<int> seen;
    for (int p = 0; p < kPiles; ++p)
        for (int c : t.Pile(p)) {
            if (!seen.insert(c).second) return ::testing::AssertionFailure() << CardName(c) << " twice";
            if (IsStock(p) && t.FaceUp(c)) return ::testing::AssertionFailure() << "face-up stock card";
            if ((IsWaste(p) || IsFoundation(p)) && !t.FaceUp(c))
                return ::testing::AssertionFailure() << "face-down card on " << PileName(p);
        }
    for (int p = kFirstTableau; p <= kLastTableau; ++p)
        if (!t.Empty(p) && !t.FaceUp(t.Top(p)))
            return ::testing::AssertionFailure() << "face-down top on " << p;
    // Doubles were ruled out above, so the right count also means that no card is missing.
    if (seen.size() != kCards) return ::testing::AssertionFailure() << seen.size() << " cards";
    return ::testing::AssertionSuccess();
}

// Counts the move sequences of exactly this depth. A position without legal moves adds 0 when
// depth is left, and the table is back in its first state when the call returns.
uint64_t Perft(Table& t, int depth) {
    if (depth == 0) return 1;
    uint64_t n = 0;
    for (const Move& m : LegalMoves(t)) {
        const Undo undo = Apply(t, m);
        n += Perft(t, depth - 1);
        // The remaining moves in the list were found for the table before Apply, so it has to be
        // restored before the next one is tried.
        Revert(t, undo);
    }
    return n;
}

}  // namespace

TEST(ApplyAndUndo, EveryMoveTakenBackGivesTheTableBack) {
    for (int draw : {1, 3})
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("draw " + std::to_string(draw) + " seed " + std::to_string(seed));
            Table t = Deal(seed, draw);
            // The seed makes a run repeatable; seed 2 with draw 3 starts from 17. No fixed count
            // hangs on the path taken, so a library that picks other moves does no harm.
            std::mt19937 rng(seed * 7 + static_cast<uint32_t>(draw));
            // Random play may go round without ever winning, so the walk ends after 200 steps.
            for (int step = 0; step < 200 && !IsWon(t); ++step) {
                const auto moves = LegalMoves(t);
                // With no moves, moves.size() - 1 below would wrap round to a huge index.
                ASSERT_FALSE(moves.empty());
                for (const Move& m : moves) {
                    const Table before = t;
                    const Undo undo = Apply(t, m);
                    ASSERT_TRUE(Whole(t)) << m.ToString() << "\n" << t.ToString();
                    Revert(t, undo);
                    ASSERT_EQ(t, before) << m.ToString() << "\n" << t.ToString();
                }
                // After each legal move has been tried and taken back, one is played for good,
                // which leads the check into later positions.
                Apply(t, moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
            }
        }
}

TEST(ApplyAndUndo, AnIllegalMoveThrowsAndChangesNothing) {
    Table t = Deal(5, 1);
    const Table before = t;
    EXPECT_THROW(Apply(t, Move::Cards(0, 0, 14)), std::invalid_argument);
    EXPECT_THROW(Apply(t, Move::Cards(6, 0, 0)), std::invalid_argument) << "a face-down card";
    // Apply has to refuse before it touches the table, as a caller gets no Undo from a move that
    // throws.
    EXPECT_EQ(t, before);
}

TEST(ApplyAndUndo, MoveTreeCountsOfFixedDeals) {
    // Counted once with these rules; a change to legality or to what a move does changes them.
    struct Case {
        uint32_t seed;
        int draw, depth;
        uint64_t count;
    };
    // The first case, for example, wants exactly 47 sequences of 7 moves from seed 1 with draw
    // one.
    for (const Case c : {Case{1, 1, 7, 47}, Case{2, 3, 5, 6250}, Case{3, 1, 6, 338}}) {
        Table t = Deal(c.seed, c.draw);
        EXPECT_EQ(Perft(t, c.depth), c.count) << "seed " << c.seed << " draw " << c.draw;
    }
}
