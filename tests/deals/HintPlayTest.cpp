// The game's own hint, followed blindly from the deal, should win the database's easy rows more often than
// its hard ones: the rows are numbered in difficulty order, and a player leaning on the hint feels that
// order first.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "cardtable/Hint.h"
#include "deals/DealLayout.h"
#include "deals/DesignerDeals.h"
#include "platform/log/HostLog.h"
#include "support/CardTableDriver.h"

using namespace dealdata;
using testsupport::CardTableDriver;

namespace {

// Each end of a table is this many rows; a fixed sample of them is played (every kStride-th row) to keep
// the run short under the sanitizers, which already spend minutes replaying every shipped solution.
constexpr int kEnd = 500;
constexpr int kStride = 4;
constexpr int kMoveBudget = 1500;

std::vector<std::vector<int>> LoadRows(const char* table) {
    std::vector<std::vector<int>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    const std::string sql = std::string("SELECT Cards FROM ") + table + " ORDER BY Id";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<int> cards;
            std::stringstream in(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            for (std::string id; std::getline(in, id, ',');) cards.push_back(std::stoi(id));
            rows.push_back(std::move(cards));
        }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

bool AllHome() {
    for (int f = 7; f <= 10; ++f)
        if (CardTableDriver::Pile(f)->GetSize() != 13) return false;
    return true;
}

int CardsInStockAndWaste() {
    int n = 0;
    for (int id : {11, 12, 13, 14}) n += CardTableDriver::Pile(id)->GetSize();
    return n;
}

// Plays the hint's move each time, the stock when the hint points there, until the hint has nothing, the
// move budget runs out, or the stock has gone round twice without any other move (the hint can send the
// player round the stock for a card that never becomes playable).
bool HintPlayWins(CardTableDriver& table, const std::vector<int>& cards, int draw) {
    LayOut(table, cards, draw);
    CardTableDriver::Logic().diffculty = draw;
    int touchesSinceMove = 0;
    for (int moves = 0; moves < kMoveBudget && !AllHome(); ++moves) {
        Tervalo::Hint hint(table.controller);
        if (auto found = CardTableDriver::Rules().HintTest(hint.visited)) {
            table.Move(found->GetCard(), found->GetStack());
            touchesSinceMove = 0;
        } else if (hint.MainStackHint() && hint.HintMainStack()) {
            if (hint.twoHintCard) {
                // A foundation card back on the tableau, then the run it makes room for.
                table.Move(hint.twoHintCard, hint.oneStack);
                table.FinishMoves();
                if (Tervalo::Card* first = hint.twoStack->GetFirstUpCard()) table.Move(first, hint.oneStack);
                touchesSinceMove = 0;
            } else {
                if (++touchesSinceMove > 2 * (CardsInStockAndWaste() / draw + 2)) return false;
                table.TouchStock();
            }
        } else {
            return false;
        }
        table.FinishMoves();
        if (moves % 4 == 3) testsupport::StepFrames(1);
    }
    return AllHome();
}

}  // namespace

class HintPlay : public ::testing::TestWithParam<Mode> {};

TEST_P(HintPlay, WinsMoreOfTheFirstRowsThanOfTheLast) {
    const Mode mode = GetParam();
    const auto rows = LoadRows(mode.table);
    ASSERT_GE(rows.size(), static_cast<size_t>(2 * kEnd));
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    int firstWins = 0, lastWins = 0;
    for (int i = 0; i < kEnd; i += kStride) {
        firstWins += HintPlayWins(table, rows[static_cast<size_t>(i)], mode.draw);
        lastWins += HintPlayWins(table, rows[rows.size() - kEnd + static_cast<size_t>(i)], mode.draw);
    }
    platform::HostLog::SetStderr(true);
    std::cout << mode.table << ": hint play wins " << firstWins << " of the first rows, " << lastWins
              << " of the last (" << kEnd / kStride << " each)\n";
    EXPECT_GT(firstWins, lastWins);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, HintPlay, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return "Draw" + std::to_string(info.param.draw); });
