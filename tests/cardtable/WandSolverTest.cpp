// The wand solver on small positions: which unreachable card it lays where, its candidate lists, its tie
// rules, and the virtual table it searches on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "cardtable/GameVirtualDataController.h"
#include "cardtable/GameVirtualSelectInfo.h"
#include "cardtable/GameVirtualTable.h"
#include "support/CardTableDriver.h"
#include "support/TablePosition.h"

using Tervalo::GameVirtualCard;
using Tervalo::GameVirtualDataController;
using Tervalo::GameVirtualSelectInfo;
using Tervalo::GameVirtualTable;
using Tervalo::ShareData;
using testsupport::CardName;
using testsupport::CardTableDriver;
using testsupport::PileText;
using testsupport::Position;

namespace {

// Writes a choice as card and target pile, such as 8C->0, so a failed check shows both at once.
std::string Describe(const std::optional<GameVirtualSelectInfo>& info) {
    if (!info) return "none";
    return CardName(info->CardID) + "->" + std::to_string(info->DestinationStackID);
}

// Joins the entries with single spaces in list order, so comparing the text also checks the order.
// An empty list gives empty text and not "none".
std::string Describe(const std::vector<GameVirtualSelectInfo>& list) {
    std::string out;
    for (const auto& info : list) out += (out.empty() ? "" : " ") + Describe(std::optional(info));
    return out;
}

// Hands the live piles to the solver, which searches on its own copy of them.
std::optional<GameVirtualSelectInfo> Solve() {
    return GameVirtualDataController::Instance().MagicMoveCalculatorCard(
        ShareData::stacks, static_cast<int>(ShareData::cards.size()));
}

struct ChoiceCase {
    const char* name;
    std::vector<PileText> piles;
    // Card names are unique, so the card together with the target pile is enough to identify the
    // move.
    const char* move;  // "card->pile" or "none"
};

// A candidate is worth as many placements as it opens, and one that opens none is no move: 8C->0
// counts because the 7D can follow. In the longest-run row it opens just that one card, while
// QS->3 opens the JD and then the 10C, and wins. In the foundation rows 8C->0 opens the 7H and
// 2C->7 the 3C, a tie that goes to the tableau; adding the 4C makes it two against one for the
// foundation.
const ChoiceCase kChoices[] = {
    {"a hidden card whose move opens one placement", {{0, "9H"}, {1, "8C | 4D"}, {2, "7D"}}, "8C->0"},
    {"the only candidate opens nothing: no move",  //
     {{0, "9H"}, {1, "8C | 4D"}},
     "none"},
    {"a hidden card from under the face-up cards of the pile it goes on",
     {{0, "8C | 9H"}, {1, "7D"}},
     "8C->0"},
    {"a stock card as the moved card",  //
     {{0, "9H"}, {1, "7D"}, {14, "8C 3S"}},
     "8C->0"},
    {"a follow-up at the bottom of the stock counts", {{0, "9H"}, {1, "8C | 2D"}, {14, "7D 3S 4S"}}, "8C->0"},
    {"a follow-up under another waste card counts",
     {{0, "9H"}, {1, "8C | 2D"}, {11, "5S"}, {12, "7D 4S"}},
     "8C->0"},
    {"a hidden king goes to the first empty tableau pile",  //
     {{0, "KC | 3D"}, {2, "QH"}},
     "KC->1"},
    {"the longest run wins over an earlier, shorter one",
     {{0, "9H"}, {1, "8C | 4D"}, {2, "7D"}, {3, "KH"}, {4, "QS | 3H"}, {5, "JD"}, {14, "10C"}},
     "QS->3"},
    {"two runs of five or more: the lower rank wins though listed later",
     {{0, "KH"}, {1, "10D"}, {2, "QC 9S | 2D"}, {14, "JH 10S 9H 8S 7H 8D 7C 6H 5S 4H"}},
     "9S->1"},
    {"equal value and rank: the first listed wins",
     {{0, "KH"}, {1, "KD"}, {2, "QS | 3H"}, {3, "QC | 3D"}, {14, "JH 10S 9H 8S 7H"}},
     "QS->0"},
    {"a foundation move as good as the best tableau move loses to it",
     {{0, "9D"}, {1, "8C 2C | 5H"}, {2, "7H"}, {7, "AC"}, {14, "3C"}},
     "8C->0"},
    {"a foundation move better than every tableau move wins",
     {{0, "9D"}, {1, "8C 2C | 5H"}, {2, "7H"}, {7, "AC"}, {14, "3C 4C"}},
     "2C->7"},
    {"with foundation 8 on clubs, empty foundation 7 looks for the ace of hearts",
     {{0, "AH | 9S"}, {8, "AC 2C"}, {14, "2H"}},
     "AH->7"},
    {"an ace goes onto the lowest-numbered empty foundation",
     {{0, "AS | 9H"}, {7, "AC"}, {10, "AD"}, {14, "2S"}},
     "AS->8"},
    {"a face-down top becomes a foundation follow-up",
     {{0, "8C | 9H"}, {2, "7D"}, {3, "3C | 10D"}, {4, "5C | 4C"}, {7, "AC 2C"}},
     "3C->7"},
    {"a face-down top is no tableau follow-up",
     {{0, "9H"}, {1, "8C | 2D"}, {2, "6S | 7D"}, {3, "2C | 10D"}, {7, "AC"}, {14, "3C 4C"}},
     "2C->7"},
    {"every foundation complete: nothing to move",
     {{7, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
      {8, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
      {9, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
      {10, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"}},
     "none"},
};

}  // namespace

TEST(WandSolverTest, ChoosesTheMoveThatOpensTheLongestRun) {
    CardTableDriver table;
    for (const auto& c : kChoices) {
        SCOPED_TRACE(c.name);
        table.Arrange(Position(c.piles));
        const auto first = Solve();
        EXPECT_EQ(Describe(first), c.move);
        // The search leaves the real table alone and answers the same on the same table.
        EXPECT_EQ(Describe(Solve()), Describe(first));
    }
}

TEST(WandSolverTest, CandidateLists) {
    // The transfer text lists the candidates for the tableau piles, the recovery text those for
    // the foundations.
    struct Case {
        const char* name;
        std::vector<PileText> piles;
        const char* transfer;
        const char* recovery;
    };
    // The order follows the target pile first: QC->5 stands before KD->6 although the king lies
    // lower in pile 0. Every candidate is judged on the untouched table, so two kings can both
    // name pile 6 and two aces both name foundation 7. In the last row the face-up 2C would fit on
    // the AC but is not listed, since the player can move it without a wand.
    const Case cases[] = {
        {"no ace is laid on a tableau two, hidden or from the stock",
         {{0, "2H"}, {1, "AC 5D | 9S"}, {14, "AS"}},
         "",
         "AC->7 AS->7"},
        {"an empty tableau pile takes only kings: hidden ones first, then the waste's",
         {{0, "KD QC | 5H"}, {1, "2C"}, {2, "2S"}, {3, "2H"}, {4, "2D"}, {5, "KH"}, {11, "KS"}},
         "QC->5 KD->6 KS->6",
         ""},
        {"each empty foundation wants another ace; aces go onto the lowest empty one; face-up tableau cards "
         "are not searched",
         {{0, "AS | 7C"}, {1, "2C"}, {2, "3H | 9C"}, {8, "AC"}, {10, "AH 2H"}, {14, "AD"}},
         "",
         "AS->7 AD->7 3H->10"},
    };
    CardTableDriver table;
    auto& solver = GameVirtualDataController::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.Arrange(Position(c.piles));
        // The two selections read the solver's virtual table and not the live piles, so that table
        // has to be filled from the new position first.
        solver.CreateVirtualGameData(ShareData::stacks, static_cast<int>(ShareData::cards.size()));
        EXPECT_EQ(Describe(solver.SelectConnectTransferZoneCards()), c.transfer);
        EXPECT_EQ(Describe(solver.SelectConnectRecoveryZoneCards()), c.recovery);
    }
}

TEST(WandSolverTest, BestEntryAndItsValue) {
    // The card id doubles as the entry's position in the list, so the best entry can be told apart
    // even when ranks and values are equal.
    auto entry = [](int id, int rank) {
        GameVirtualSelectInfo info;
        info.CardID = id;
        info.CardRank = rank;
        return info;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> entries;  // (rank, value); the card id is the position
        int best;                                  // position, -1 for none
        int time;
    };
    // A value of 0 never wins, even without a rival. Otherwise the value decides, then the lower
    // rank, then the earlier place: with values 1, 3 and 2 it is position 1, and its value 3 is
    // handed back as well.
    const Case cases[] = {
        {"nothing scored", {}, -1, -1},
        {"only zero values", {{5, 0}, {3, 0}}, -1, -1},
        {"the highest value", {{5, 1}, {9, 3}, {2, 2}}, 1, 3},
        {"equal values: the lower rank", {{9, 2}, {4, 2}, {7, 2}}, 1, 2},
        {"equal values and ranks: the first", {{6, 5}, {6, 5}}, 0, 5},
        {"a lower rank with a lower value loses", {{9, 2}, {1, 1}}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameVirtualDataController::ScoreList list;
        for (size_t i = 0; i < c.entries.size(); ++i)
            list.emplace_back(entry(static_cast<int>(i), c.entries[i].first), c.entries[i].second);
        // Preset to a value no row expects, so the check also shows that the function writes -1
        // when it finds nothing and does not leave the argument alone.
        int time = 99;
        const auto best = GameVirtualDataController::FindMaxValueInfo(list, time);
        EXPECT_EQ(best ? best->CardID : -1, c.best);
        EXPECT_EQ(time, c.time);
    }
}

TEST(WandSolverTest, RecordTextAndResolution) {
    CardTableDriver table;
    table.Arrange(Position({{0, "9H"}, {1, "8C | 4D"}, {2, "7D"}}));
    const auto info = Solve();
    ASSERT_TRUE(info);
    // Ids count from 0 with the clubs first, so the 8C has id 7; its rank is counted from 1 and
    // its color is the suit's number plus one.
    EXPECT_EQ(info->ToString(), "CardID:7 CardRank:8 CardColor:1 CardOriStackID:1 DestinationStackID:0");
    // Resolved on the solver's current table, which the trials leave as it was copied.
    EXPECT_EQ(info->SelectCard().ID, 7);
    EXPECT_EQ(info->SelectCard().GetStackId(), 1);
    EXPECT_FALSE(info->SelectCard().IsUp);
    EXPECT_EQ(info->Destination().Id, 0);
    // The 9H alone: a trial that had left the 8C there would give 2.
    EXPECT_EQ(info->Destination().GetSize(), 1);
    // A record naming no card resolves to an empty entry and no pile.
    const GameVirtualSelectInfo none;
    EXPECT_TRUE(none.SelectCard().IsEmptyEntry());
    EXPECT_TRUE(none.Destination().IsEmpty());
}

// The virtual moves against a plain model of piles: random moves of single cards and of runs, with the
// waste slots closing their gaps, must keep every card on exactly one pile that names it.
TEST(WandSolverTest, VirtualMovesKeepTheTableWhole) {
    CardTableDriver table;
    std::mt19937 rng(7);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 1);
    auto& solver = GameVirtualDataController::Instance();
    solver.CreateVirtualGameData(ShareData::stacks, 52);
    GameVirtualTable& t = solver.Table();

    // The model holds card ids from bottom to top, one list for each of the 15 piles, and starts
    // from the same deal as the virtual table.
    std::vector<std::vector<int>> model(15);
    for (int p = 0; p < 15; ++p)
        for (auto* c : ShareData::stacks[p]->GetAllCards()) model[p].push_back(c->Id);
    // Closes the gaps in the waste slots 11 to 13 one card at a time and starts over after each
    // shift. With 11 empty, one card on 12 and one on 13, the first goes to 11 and the second to
    // 12. The test of slot 13 runs again when the inner call returns, so with two cards on 13 both
    // end on 12; a plain loop that stops as soon as 11 and 12 are filled would give another
    // result.
    auto compact = [&](auto&& self) -> void {
        if (!model[11].empty() && !model[12].empty()) return;
        auto shift = [&](int from, int to) {
            model[to].push_back(model[from].back());
            model[from].pop_back();
            self(self);
        };
        if (!model[12].empty()) shift(12, 11);
        if (!model[13].empty()) shift(13, 12);
    };

    for (int step = 0; step < 400; ++step) {
        const int from = std::uniform_int_distribution<int>(0, 14)(rng);
        if (model[from].empty()) continue;
        // The stock, pile 14, is a source but never a target, because a card laid there turns down
        // and the face check below would not hold.
        const int to = std::uniform_int_distribution<int>(0, 13)(rng);
        const int index =
            std::uniform_int_distribution<int>(0, static_cast<int>(model[from].size()) - 1)(rng);
        // Runs are taken only from tableau piles and only on even steps; everything else moves one
        // card, which may come from the middle of its pile.
        const bool run = from <= 6 && step % 2 == 0;
        std::vector<int> moved(model[from].begin() + index,
                               run ? model[from].end() : model[from].begin() + index + 1);
        // Taking out and appending one id at a time keeps the run's order and also holds when
        // source and target are the same pile: the cards then end up on top.
        for (int id : moved) {
            std::erase(model[from], id);
            model[to].push_back(id);
        }
        compact(compact);
        if (run) {
            // The list must stay a named variable, since the span passed on looks into it during
            // the move.
            const auto list = t.Stack(from).GetCardAndAfterCards(moved.front());
            t.MoveToStack(list.span(), to);
        } else {
            t.MoveToStack(moved.front(), to);
        }
        for (int id : moved) EXPECT_TRUE(t.Card(id).IsUp) << "moved cards end face up";
        // All piles are compared after each step and not just the two involved, as closing the
        // waste gaps can move other cards too. Each card must also name the pile it lies on and
        // its index there.
        for (int p = 0; p < 15; ++p) {
            const auto cards = t.CardsOf(p);
            ASSERT_EQ(std::vector<int>(cards.begin(), cards.end()), model[p])
                << "pile " << p << " step " << step;
            for (int8_t id : cards) ASSERT_EQ(t.Card(id).GetStackId(), p);
            for (size_t i = 0; i < cards.size(); ++i)
                ASSERT_EQ(t.GetIndexOnStack(cards[i]), static_cast<int>(i));
        }
    }
}

TEST(WandSolverTest, FaceRulesOfTheVirtualPiles) {
    CardTableDriver table;
    table.Arrange(Position({{0, "9H"}, {1, "KC 8C | 4D"}, {11, "5S"}, {14, "7D 3S"}}));
    auto& solver = GameVirtualDataController::Instance();
    solver.CreateVirtualGameData(ShareData::stacks, 52);
    GameVirtualTable& t = solver.Table();
    const int eightClubs = testsupport::CardId("8C");
    const int kingClubs = testsupport::CardId("KC");
    const int threeSpades = testsupport::CardId("3S");
    // Copied as they lie.
    EXPECT_FALSE(t.Card(eightClubs).IsUp);
    EXPECT_FALSE(t.Card(threeSpades).IsUp);
    EXPECT_TRUE(t.Card(testsupport::CardId("5S")).IsUp);
    // A face-down card passes the connect test; the moving card's face is not looked at.
    EXPECT_TRUE(t.IsConnect(t.Card(eightClubs), 0));
    // The full test does look at the moving card's face, so the same card on the same pile is
    // refused while it lies face down.
    EXPECT_FALSE(t.Test(t.Card(eightClubs), 0));
    // Taken from the middle, the card leaves the cards above it in place, and the card left on top of
    // the pile keeps its face.
    t.MoveToStack(eightClubs, 0);
    // KC 8C 4D has become KC 4D: the king keeps its face-down state although its neighbour is
    // gone.
    EXPECT_EQ(t.Stack(1).GetSize(), 2);
    EXPECT_FALSE(t.Stack(1).GetCard(0)->IsUp);
    EXPECT_EQ(t.Stack(1).GetTopCard()->ID, testsupport::CardId("4D"));
    EXPECT_TRUE(t.Card(eightClubs).IsUp);
    // Onto the stock a card turns down.
    t.AddCard(14, kingClubs);
    EXPECT_FALSE(t.Card(kingClubs).IsUp);
    // Against the lowest face-up card: could the pile's run be laid onto the card?
    EXPECT_TRUE(t.IsConnectFromFirstUpCard(t.Card(testsupport::CardId("5S")), 1));
    EXPECT_FALSE(t.IsConnectFromFirstUpCard(t.Card(testsupport::CardId("5S")), 14));
}

TEST(WandSolverTest, VirtualPlacementAnswersAsTheRulesCore) {
    // Seeded tables of random piles and faces: the look-ahead's one-pile test, the virtual placement and
    // the core agree on every card and pile.
    namespace rules = Tervalo::rules;
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        // A table of its own, filled by hand, so neither the solver nor a live table is needed.
        GameVirtualTable t;
        t.Reset(52, 15);
        std::vector<int> ids(52);
        for (int i = 0; i < 52; ++i) ids[static_cast<size_t>(i)] = i;
        std::shuffle(ids.begin(), ids.end(), rng);
        for (int id : ids) {
            GameVirtualCard& v = t.Card(id);
            v.ID = static_cast<int8_t>(id);
            v.Color = static_cast<int8_t>(rules::SuitOf(id) + 1);
            v.Rank = static_cast<int8_t>(rules::RankOf(id));
            if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) continue;  // some cards on no pile
            t.AddCard(std::uniform_int_distribution<int>(0, 14)(rng), id);
            // The face is drawn after the card is laid, because laying a card sets its face and
            // would overwrite an earlier choice.
            v.IsUp = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        }
        for (int pile = 0; pile < 15; ++pile) {
            const auto cards = t.CardsOf(pile);
            const int top = cards.empty() ? rules::kNoCard : cards.back();
            const auto lowestUp = t.Stack(pile).GetFirstUpCard();
            // Fetched once for the pile and then asked about all 52 cards, so nothing on the table
            // may change in between.
            const auto one = t.TopTestFor(pile);
            for (int id = 0; id < 52; ++id) {
                SCOPED_TRACE("pile " + std::to_string(pile) + " card " + CardName(id));
                const bool takes = rules::PileTakes(pile, top, id);
                EXPECT_EQ(t.CardTest(pile, t.Card(id), true), takes);
                EXPECT_EQ(one(t.Card(id)), takes);
                // With the last argument false the question is whether the pile's face-up run
                // could go onto the card. Foundations, waste, stock and empty piles answer as for
                // a normal placement. Otherwise the lowest face-up card must fit below the given
                // one, as a 4D does below a 5S, and a pile lying wholly face down answers no.
                const bool below = !rules::IsTableau(pile) || cards.empty()
                                       ? takes
                                       : lowestUp && rules::FitsBelow(lowestUp->ID, id);
                EXPECT_EQ(t.CardTest(pile, t.Card(id), false), below);
            }
        }
    }
}
