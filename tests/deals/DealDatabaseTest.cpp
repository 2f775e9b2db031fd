// The shipped deal data: the designer files hold proper deals, and every row of the packaged database
// matches its designer deal, in difficulty order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "deals/DesignerDeals.h"

using namespace dealdata;

namespace {

struct Row {
    int id, code, step, active;
    std::string cards;
};

// Returns the rows in Id order, or an empty list when the database can't be opened or the query
// can't be prepared; the size checks in the test then report it.
std::vector<Row> LoadTable(const char* table) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return rows;
    }
    std::string sql = std::string("SELECT Id, Code, Step, Cards, Active FROM ") + table + " ORDER BY Id";
    sqlite3_stmt* st = nullptr;
    // Active is read from column 4 and Cards from column 3, because Row declares them in the
    // opposite order to the query.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                            sqlite3_column_int(st, 4),
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 3))});
    // The statement must go before the connection, which SQLite refuses to close while one is
    // open. Finalizing null does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::string Join(const std::vector<int>& cards) {
    std::string s;
    for (size_t i = 0; i < cards.size(); ++i) s += (i ? "," : "") + std::to_string(cards[i]);
    return s;
}

}  // namespace

class ShippedDeals : public ::testing::TestWithParam<Mode> {};

TEST_P(ShippedDeals, DesignerDealsAreWholeDecksWithUniqueCodes) {
    const Mode mode = GetParam();
    auto deals = LoadDesigner(mode.draw);
    ASSERT_GE(deals.size(), mode.rowsNeeded);
    std::set<int> codes;
    for (const auto& d : deals) {
        SCOPED_TRACE("deal " + std::to_string(d.id));
        EXPECT_NE(d.id, 709394);  // the shuffled-deal code
        EXPECT_TRUE(codes.insert(d.id).second);
        std::set<int> ids(d.cards.begin(), d.cards.end());
        EXPECT_EQ(d.cards.size(), 52u);
        EXPECT_EQ(ids.size(), 52u);
        // 52 distinct ids with lowest 0 and highest 51 can only be the full range, with no card
        // missing.
        EXPECT_TRUE(*ids.begin() == 0 && *ids.rbegin() == 51);
        EXPECT_EQ(d.steps, static_cast<int>(d.moves.size()));
    }
}

TEST_P(ShippedDeals, EveryRowMatchesItsDesignerDealInDifficultyOrder) {
    const Mode mode = GetParam();
    auto deals = LoadDesigner(mode.draw);
    // Easiest first, then fewer steps, then lower id. Ids are unique, so the order has no ties and
    // can be compared row by row.
    std::sort(deals.begin(), deals.end(), [](const DesignerDeal& a, const DesignerDeal& b) {
        if (a.difficultyRate != b.difficultyRate) return a.difficultyRate < b.difficultyRate;
        if (a.steps != b.steps) return a.steps < b.steps;
        return a.id < b.id;
    });
    auto rows = LoadTable(mode.table);
    ASSERT_GE(rows.size(), mode.rowsNeeded);
    ASSERT_EQ(rows.size(), deals.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(std::string(mode.table) + " row " + std::to_string(r.id));
        // Ids run from 1 without gaps. A gap would shift the later pairs, so the test stops here.
        ASSERT_EQ(r.id, static_cast<int>(i) + 1);
        EXPECT_EQ(r.code, deals[i].id);
        EXPECT_EQ(r.step, deals[i].steps);
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.cards, Join(deals[i].cards));
        // The longest a full deck can be: 10 one-digit and 42 two-digit ids make 94 digits, plus
        // 51 commas.
        EXPECT_LE(r.cards.size(), 145u);
    }
}

INSTANTIATE_TEST_SUITE_P(DrawModes, ShippedDeals, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return "Draw" + std::to_string(info.param.draw); });
