#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Bench.h"
#include "Deal.h"
#include "Solver.h"
#include "cardtable/rules/KlondikeRules.h"
#include "support/TempDir.h"

using namespace solver;

namespace {

int C(int suit, int rank) {
    return CardOf(suit, rank);
}
enum { Clubs, Hearts, Spades, Diamonds };

// A table from its piles and its stock; the cards not named fill the face-down places and then the stock,
// lowest id first.
DealOrder Table(std::array<std::vector<int>, kTableau> piles, std::vector<int> stock = {}) {
    std::array<bool, kCards> used{};
    for (auto& p : piles)
        for (int c : p) used[static_cast<size_t>(c)] = true;
    for (int c : stock) used[static_cast<size_t>(c)] = true;
    std::vector<int> rest;
    for (int c = 0; c < kCards; ++c)
        if (!used[static_cast<size_t>(c)]) rest.push_back(c);
    size_t next = 0;
    DealtTable t;
    for (int p = 0; p < kTableau; ++p) {
        auto& want = piles[static_cast<size_t>(p)];
        // The named cards are the top ones; fill below them.
        std::vector<int> pile;
        for (size_t k = want.size(); k < static_cast<size_t>(p + 1); ++k) pile.push_back(rest.at(next++));
        pile.insert(pile.end(), want.begin(), want.end());
        for (int c : pile) t.tableau[static_cast<size_t>(p)].push_back(static_cast<uint8_t>(c));
    }
    for (int c : stock) t.stockDrawOrder.push_back(static_cast<uint8_t>(c));
    while (t.stockDrawOrder.size() < kStockCards)
        t.stockDrawOrder.push_back(static_cast<uint8_t>(rest.at(next++)));
    auto order = Unlay(t);
    EXPECT_TRUE(order.has_value());
    return *order;
}

DealOrder Identity() {
    DealOrder d{};
    for (int i = 0; i < kCards; ++i) d[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    return d;
}

}  // namespace

TEST(DealText, ParsesOnlyFiftyTwoDistinctIds) {
    std::string all = FormatDeal(Identity());
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {all, true},
        {" " + std::string(all).replace(all.find(','), 1, " , "), true},  // white space around a number
        {all + ",", false},                                               // trailing comma
        {all.substr(0, all.rfind(',')), false},                           // 51 ids
        {all + ",0", false},                                              // 53 ids
        {std::string(all).replace(0, 1, "1"), false},                     // 1 twice, 0 missing
        {std::string(all).replace(0, 1, "x"), false},
        {std::string(all).replace(0, 1, "52"), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDeal(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(FormatDeal(*ParseDeal(all)), all);
}

TEST(DealLayout, LastCardsOfTheOrderAreDealtFirst) {
    // Entry 0 lies at the bottom of the stock, so entry 51 is dealt first, onto pile 0.
    DealtTable t = Lay(Identity());
    EXPECT_EQ(t.tableau[0], (std::vector<uint8_t>{51}));
    EXPECT_EQ(t.tableau[1], (std::vector<uint8_t>{50, 44}));
    EXPECT_EQ(t.tableau[6].front(), 45);
    EXPECT_EQ(t.tableau[6].back(), 24);
    ASSERT_EQ(t.stockDrawOrder.size(), 24u);
    EXPECT_EQ(t.stockDrawOrder.front(), 23);  // the stock's top card
    EXPECT_EQ(t.stockDrawOrder.back(), 0);
    EXPECT_EQ(Unlay(t), Identity());
}

TEST(SeededDeal, IsAPermutationAndTheSameEveryTime) {
    DealOrder a = ShuffledDeal(42), b = ShuffledDeal(42), c = ShuffledDeal(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, Identity());
}

TEST(DealLayout, TheRulesTableHoldsTheDealtPiles) {
    // Pile tops face up, the rest face down; the stock's top card is the first one drawn.
    const DealOrder d = ShuffledDeal(5);
    const DealtTable laid = Lay(d);
    const Tervalo::rules::Table t = RulesTable(d, 3);
    EXPECT_EQ(t.Draw(), 3);
    for (int p = 0; p < kTableau; ++p) {
        EXPECT_EQ(t.Pile(p), laid.tableau[static_cast<size_t>(p)]);
        for (int c : t.Pile(p)) EXPECT_EQ(t.FaceUp(c), c == t.Top(p)) << p;
    }
    EXPECT_EQ(t.Top(Tervalo::rules::kStock), laid.stockDrawOrder.front());
    EXPECT_EQ(t.Size(Tervalo::rules::kStock), kStockCards);
}

namespace {

// Plays a solution's tokens by the game's rules; false with the reason at the first illegal one.
struct Replay {
    explicit Replay(Tervalo::rules::Table start) : table(std::move(start)) {}
    Tervalo::rules::Table table;
    int turnBacks = 0;
    std::string error;
    bool Play(const std::string& token) {
        const auto move = Tervalo::rules::Move::Parse(token, &error);
        if (!move) return false;
        error = Tervalo::rules::WhyIllegal(table, *move);
        if (!error.empty()) return false;
        if (move->IsTouch() && table.Empty(Tervalo::rules::kStock)) ++turnBacks;
        Tervalo::rules::Apply(table, *move);
        return true;
    }
};

}  // namespace

TEST(Solver, ProvesAHandMadeBlockedDealUnwinnable) {
    // Every Ace and Queen lies face down; the Twos and three Kings on top take nothing that can come.
    DealOrder d = Table({{{C(Clubs, 2)},
                          {C(Clubs, 1), C(Hearts, 2)},
                          {C(Hearts, 1), C(Spades, 1), C(Spades, 2)},
                          {C(Diamonds, 1), C(Clubs, 12), C(Hearts, 12), C(Diamonds, 2)},
                          {C(Spades, 12), C(Diamonds, 12), C(Clubs, 3), C(Hearts, 3), C(Clubs, 13)},
                          {C(Spades, 13)},
                          {C(Hearts, 13)}}},
                        {C(Diamonds, 13)});
    for (int draw : {1, 3}) {
        SolveResult r = Solve(d, {draw, 100000});
        EXPECT_EQ(r.outcome, Outcome::Lost) << "draw " << draw;
        EXPECT_TRUE(r.moves.empty());
    }
}

TEST(Solver, ProvesStuckCardsUnwinnableWithoutSearching) {
    // Each deal plays freely but for a few cards that can never move; seeing that settles it at the first
    // node, where the search alone cannot decide it.
    struct Case {
        const char* what;
        DealOrder deal;
        uint64_t budget;
    } cases[] = {
        // The red Eights each lie on the black Nine the other one needs, above the Ace of their own suit.
        {"cycle of covered parents",
         Table({{{},
                 {},
                 {C(Hearts, 1), C(Spades, 9), C(Hearts, 8)},
                 {C(Diamonds, 1), C(Clubs, 9), C(Diamonds, 8)},
                 {},
                 {},
                 {}}}),
         1000},
        // The red Fives lie one on the other above both red Aces and the Six of spades: the upper one can
        // only
        // go onto the Six of clubs, and the lower one then has no parent left. Each on its own could move.
        {"twins waiting for one parent",
         Table({{{C(Clubs, 6)},
                 {},
                 {},
                 {},
                 {},
                 {C(Hearts, 11), C(Hearts, 1), C(Spades, 6), C(Diamonds, 1), C(Diamonds, 5), C(Hearts, 5)},
                 {}}}),
         100000},
    };
    for (const auto& c : cases)
        for (int draw : {1, 3}) {
            SolveResult r = Solve(c.deal, {draw, c.budget});
            EXPECT_EQ(r.outcome, Outcome::Lost) << c.what << ", draw " << draw;
            EXPECT_LE(r.nodes, 1u) << c.what << ", draw " << draw;
            SolveOptions searchOnly{draw, c.budget};
            searchOnly.stuckCardTest = false;
            EXPECT_EQ(Solve(c.deal, searchOnly).outcome, Outcome::Unknown) << c.what << ", draw " << draw;
        }
}

TEST(Solver, SeesADrawThreeStockThatNeverBringsUpWhatTheDealNeeds) {
    // Drawing one card at a time this deal is won; three at a time, the cards the stock brings up can never
    // leave it, so the others never come up.
    DealOrder d = ShuffledDeal(182);
    EXPECT_EQ(Solve(d, {1, 100000}).outcome, Outcome::Won);
    SolveResult r = Solve(d, {3, 100000});
    EXPECT_EQ(r.outcome, Outcome::Lost);
    EXPECT_LE(r.nodes, 1u);
    SolveOptions searchOnly{3, 100000};
    searchOnly.stuckCardTest = false;
    EXPECT_EQ(Solve(d, searchOnly).outcome, Outcome::Unknown);
}

TEST(Solver, TheStuckCardTestNeverLosesAWin) {
    // A deal the plain search wins must never come out lost with the test on.
    int lost = 0;
    for (int draw : {1, 3})
        for (uint64_t seed = 500; seed < 560; ++seed) {
            DealOrder d = ShuffledDeal(seed);
            SolveResult with = Solve(d, {draw, 30000});
            if (with.outcome != Outcome::Lost) continue;
            ++lost;
            SolveOptions plain{draw, 60000};
            plain.stuckCardTest = false;
            EXPECT_NE(Solve(d, plain).outcome, Outcome::Won) << "draw " << draw << " seed " << seed;
        }
    EXPECT_GT(lost, 0);
}

TEST(Solver, SolvesADealThatNeedsACardBackFromAFoundation) {
    // Without taking a card back from a foundation this draw-three deal is lost.
    auto d = ParseDeal(
        "33,49,51,18,39,40,41,5,46,25,23,37,16,36,27,28,32,47,24,10,44,3,50,34,43,20,42,8,45,22,15,48,"
        "13,14,19,26,21,1,30,9,38,35,0,7,17,31,12,6,4,29,2,11");
    ASSERT_TRUE(d);
    SolveOptions noReturns{3, 300000, false};
    EXPECT_EQ(Solve(*d, noReturns).outcome, Outcome::Lost);
    SolveResult r = Solve(*d, {3, 300000});
    ASSERT_EQ(r.outcome, Outcome::Won);
    EXPECT_GT(r.foundationReturns, 0);
    // The solution plays by the game's rules and takes a card off a foundation on the way.
    Replay t(RulesTable(*d, 3));
    bool fromFoundation = false;
    for (const auto& m : r.moves) {
        ASSERT_TRUE(t.Play(m)) << m << ": " << t.error;
        fromFoundation = fromFoundation || Tervalo::rules::IsFoundation(Tervalo::rules::Move::Parse(m)->from);
    }
    EXPECT_TRUE(fromFoundation);
    EXPECT_TRUE(Tervalo::rules::IsWon(t.table));
}

TEST(Solver, LetsACardBackFromAFoundationTakeAPlaceJustFreed) {
    // Drawing one card at a time this deal is won only by laying a waste card on the tableau and bringing a
    // card back from a foundation onto it at once; a search that left that step out called the deal lost.
    DealOrder d = ShuffledDeal(1011917);
    SolveOptions noReturns{1, 100000, false};
    EXPECT_EQ(Solve(d, noReturns).outcome, Outcome::Lost);
    SolveResult r = Solve(d, {1, 100000});
    ASSERT_EQ(r.outcome, Outcome::Won);
    EXPECT_GT(r.foundationReturns, 0);
}

TEST(Solver, GivesTheSameAnswerEveryTimeAndStopsAtItsBudget) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        DealOrder d = ShuffledDeal(seed);
        SolveResult a = Solve(d, {3, 20000}), b = Solve(d, {3, 20000});
        EXPECT_EQ(a.outcome, b.outcome);
        EXPECT_EQ(a.nodes, b.nodes);
        EXPECT_EQ(a.moves, b.moves);
        EXPECT_LE(a.nodes, 20000u);
        SolveResult tiny = Solve(d, {3, 3});
        EXPECT_LE(tiny.nodes, 3u);
        if (tiny.outcome != Outcome::Won) {
            EXPECT_EQ(tiny.outcome, Outcome::Unknown);
        }
    }
}

TEST(SolverBench, CountsTheSameOutcomesOnAnyNumberOfThreads) {
    SolveOptions o{1, 20000};
    BenchFigures one = RunSeededDeals(24, 7, o, 1), four = RunSeededDeals(24, 7, o, 4);
    EXPECT_EQ(one.deals, 24);
    EXPECT_EQ(four.deals, 24);
    EXPECT_EQ(one.won, four.won);
    EXPECT_EQ(one.lost, four.lost);
    EXPECT_GT(one.won, 0);
    EXPECT_GT(one.peakDealMegabytes, 0);
    EXPECT_LE(one.medianMs, one.maxMs);
}

TEST(Solver, EverySolutionPlaysToTheEndOnTheTable) {
    int won = 0;
    for (int draw : {1, 3})
        for (uint64_t seed = 100; seed < 130; ++seed) {
            DealOrder d = ShuffledDeal(seed);
            SolveResult r = Solve(d, {draw, 20000});
            if (r.outcome != Outcome::Won) continue;
            ++won;
            Replay t(RulesTable(d, draw));
            for (const auto& m : r.moves) ASSERT_TRUE(t.Play(m)) << m << ": " << t.error;
            EXPECT_TRUE(Tervalo::rules::IsWon(t.table));
            EXPECT_EQ(t.turnBacks, r.turnBacks);
        }
    EXPECT_GT(won, 30);
}

namespace {
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TEST(DealBuilder, WritesTheSameFileWithAnyNumberOfThreads) {
    testsupport::TempDir dir;
    std::string outputs[2];
    int threads[2] = {1, 4};
    for (int i = 0; i < 2; ++i) {
        auto out = dir / ("deals" + std::to_string(i) + ".json");
        std::string cmd = std::string(KLONDIKE_DEALBUILDER) +
                          " --draw 3 --count 12 --budget 5000 --threads " + std::to_string(threads[i]) +
                          " --out " + out.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        outputs[i] = ReadAll(out);
    }
    EXPECT_FALSE(outputs[0].empty());
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(outputs[0].find("709394"), std::string::npos);
}

TEST(SolveCommand, PrintsOneLinePerDealAndFlagsBadLines) {
    testsupport::TempDir dir;
    {
        std::ofstream in(dir / "deals.txt");
        in << FormatDeal(ShuffledDeal(7)) << "\n"
           << "1,2,3\n";
    }
    std::string cmd = std::string(KLONDIKE_SOLVE) + " --draw 3 --budget 20000 --moves < " +
                      (dir / "deals.txt").string() + " > " + (dir / "out.txt").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);  // a bad line makes the exit status fail
    std::ifstream out(dir / "out.txt");
    std::string first, second;
    std::getline(out, first);
    std::getline(out, second);
    SolveResult r = Solve(ShuffledDeal(7), {3, 20000});
    std::istringstream words(first);
    std::string outcome;
    size_t moves = 0;
    uint64_t nodes = 0;
    long long micros = -1;
    words >> outcome >> moves >> nodes >> micros;
    EXPECT_EQ(outcome, OutcomeName(r.outcome));
    EXPECT_EQ(moves, r.moves.size());
    EXPECT_EQ(nodes, r.nodes);
    EXPECT_GE(micros, 0);
    std::vector<std::string> tokens;
    for (std::string t; words >> t;) tokens.push_back(t);
    EXPECT_EQ(tokens, r.moves);
    EXPECT_EQ(second.rfind("error", 0), 0u);
    EXPECT_NE(std::system((std::string(KLONDIKE_SOLVE) + " --draw 2 < /dev/null 2>/dev/null").c_str()), 0);
}
