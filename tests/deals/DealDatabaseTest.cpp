// The shipped deal data: every designer deal's solution is played to the end, and every row of the packaged
// database matches its designer deal, in difficulty order.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "TokenTable.h"
#include "platform/json/Json.h"

namespace {

struct DesignerDeal {
    int id = 0;
    int difficulty = 0;
    std::vector<int> cards;
    int steps = 0;
    std::vector<std::string> moves;
    int difficultyRate = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("difficulty", difficulty);
        v("cards", cards);
        v("steps", steps);
        v("moves", moves);
        v("difficultyRate", difficultyRate);
    }
};

struct Row {
    int id, code, step, active;
    std::string cards;
};

std::string Gunzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return {};
    std::string text;
    std::array<char, 1 << 16> buf;
    int n;
    while ((n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0) text.append(buf.data(), static_cast<size_t>(n));
    gzclose(f);
    return text;
}

std::vector<DesignerDeal> LoadDesigner(int draw) {
    std::string text = Gunzip(std::string(KLONDIKE_DEAL_DATA) + "/LevelOriginal_" + std::to_string(draw) + ".json.gz");
    return text.empty() ? std::vector<DesignerDeal>{} : platform::ReadJson<std::vector<DesignerDeal>>(text);
}

std::vector<Row> LoadTable(const char* table) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    std::string path = std::string(KLONDIKE_ASSETS_DIR) + "/level.bytes";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    std::string sql = std::string("SELECT Id, Code, Step, Cards, Active FROM ") + table + " ORDER BY Id";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                            sqlite3_column_int(st, 4), reinterpret_cast<const char*>(sqlite3_column_text(st, 3))});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::string Join(const std::vector<int>& cards) {
    std::string s;
    for (size_t i = 0; i < cards.size(); ++i) s += (i ? "," : "") + std::to_string(cards[i]);
    return s;
}

struct Mode {
    int draw;
    const char* table;
    size_t rowsNeeded;  // the highest row id the built-in deal lists name
};
void PrintTo(const Mode& m, std::ostream* os) { *os << m.table; }
const Mode kModes[] = {{1, "Level_1", 6640}, {3, "Level_3", 5158}};

}  // namespace

class ShippedDeals : public ::testing::TestWithParam<Mode> {};

TEST_P(ShippedDeals, EverySolutionWinsOnTheTable) {
    const Mode mode = GetParam();
    auto deals = LoadDesigner(mode.draw);
    ASSERT_GE(deals.size(), mode.rowsNeeded);
    std::set<int> codes;
    for (const auto& d : deals) {
        SCOPED_TRACE("deal " + std::to_string(d.id));
        EXPECT_NE(d.id, 709394);
        EXPECT_TRUE(codes.insert(d.id).second);
        ASSERT_EQ(d.cards.size(), 52u);
        solver::DealOrder order{};
        std::array<bool, 52> seen{};
        for (size_t i = 0; i < 52; ++i) {
            int c = d.cards[i];
            ASSERT_TRUE(c >= 0 && c < 52 && !seen[static_cast<size_t>(c)]);
            seen[static_cast<size_t>(c)] = true;
            order[i] = static_cast<uint8_t>(c);
        }
        EXPECT_EQ(d.steps, static_cast<int>(d.moves.size()));
        solver::TokenTable table(order, mode.draw);
        std::string error;
        for (size_t i = 0; i < d.moves.size(); ++i)
            ASSERT_TRUE(table.Apply(d.moves[i], &error)) << "move " << i << " " << d.moves[i] << ": " << error;
        EXPECT_TRUE(table.Won());
    }
}

TEST_P(ShippedDeals, EveryRowMatchesItsDesignerDealInDifficultyOrder) {
    const Mode mode = GetParam();
    auto deals = LoadDesigner(mode.draw);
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
        ASSERT_EQ(r.id, static_cast<int>(i) + 1);
        EXPECT_EQ(r.code, deals[i].id);
        EXPECT_EQ(r.step, deals[i].steps);
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.cards, Join(deals[i].cards));
        EXPECT_LE(r.cards.size(), 145u);
    }
}

INSTANTIATE_TEST_SUITE_P(DrawModes, ShippedDeals, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return "Draw" + std::to_string(info.param.draw); });
