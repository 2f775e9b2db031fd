/*
 * Checks the path from deal JSON to the level database: parsing move tokens, ordering and refusing
 * deals, then writing the SQLite tables. The helpers build JSON objects as text, and the tests
 * join them inside brackets, write them to a temporary directory and hand the paths to
 * `LevelHelper`. Reading is tested on its own first, because the row order it returns decides the
 * Ids the conversion writes. The conversion tests then open the finished file through SQLite
 * itself, or check that a failed run left the old file as it was.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "LevelHelper.h"
#include "LevelOriginal.h"
#include "MoveRecord.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Tervalo::LevelHelper;
using Tervalo::MoveRecord;

namespace {

std::string Cards(int first) {
    // 52 distinct ids starting with `first`.
    std::string s = std::to_string(first);
    // `first` must lie in 0..51: outside that range nothing is skipped and the list has 53 ids.
    for (int c = 0; c < 52; ++c)
        if (c != first) s += "," + std::to_string(c);
    return s;
}

// Gives one object without the enclosing array, so callers can join several with commas. Only id,
// rate, steps and the leading card vary.
std::string Deal(int id, int rate, int steps, int first = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"difficulty\":1,\"cards\":[" + Cards(first) +
           "],\"steps\":" + std::to_string(steps) +
           ",\"moves\":[\"M:14\"],\"difficultyRate\":" + std::to_string(rate) + "}";
}

void Write(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller reads it. An existing file is truncated, which lets loops reuse one name.
    std::ofstream(p) << text;
}

std::vector<int> CodesOf(const std::vector<Tervalo::Level>& rows) {
    std::vector<int> codes;
    for (const auto& r : rows) codes.push_back(r.Code);
    return codes;
}

}  // namespace

TEST(MoveRecordParse, ReadsTheTwoTokenKinds) {
    // A T token with two or four numbers still gives a record, with its fields left at 0, and an
    // unknown letter gives type 0. Only a token that does not split into two parts at a colon
    // gives none.
    struct Case {
        const char* token;
        bool gives;
        int type, from, index, to;
    } cases[] = {
        {"M:14", true, 2, 14, 0, 0},     {"T:3-4-10", true, 1, 3, 4, 10}, {"T:3-4", true, 1, 0, 0, 0},
        {"T:1-2-3-4", true, 1, 0, 0, 0}, {"X:1", true, 0, 0, 0, 0},       {"T:1:2", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},         {"M14", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto r = MoveRecord::Parse(c.token);
        ASSERT_EQ(r.has_value(), c.gives) << c.token;
        if (!r) continue;
        EXPECT_EQ(r->type, c.type) << c.token;
        EXPECT_EQ(r->fromStackId, c.from) << c.token;
        EXPECT_EQ(r->fromStackIndex, c.index) << c.token;
        EXPECT_EQ(r->toStackId, c.to) << c.token;
    }
    // A well-split token whose number cannot be read throws instead of returning an empty result.
    EXPECT_THROW(MoveRecord::Parse("T:3-x-10"), std::invalid_argument);
    EXPECT_THROW(MoveRecord::Parse("M:"), std::invalid_argument);
    EXPECT_EQ(MoveRecord::Parse("T:3-4-10")->ToString(), "type : 1 3-4-10");
}

TEST(LevelOriginalRecord, LeavesOutTokensThatGiveNothing) {
    Tervalo::LevelOriginal d;
    d.id = 7;
    d.steps = 3;
    // The second and third tokens give nothing, so `records[1]` comes from the fourth, "T:0-0-7".
    d.moves = {"M:14", "", "T:1:2", "T:0-0-7"};
    auto records = d.GetMoveRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, MoveRecord::DealCard);
    EXPECT_EQ(records[1].toStackId, 7);
    EXPECT_EQ(d.ToString(), "Id:7, Setp:3");
}

TEST(LevelHelperOrder, SortsByRateThenStepsThenCode) {
    testsupport::TempDir dir;
    // Each of the first two cases lists code 1 first but expects 2: by rate 1 before 3, then, with
    // rates equal, by 80 steps before 90. Sorting by code alone would fail both.
    struct Case {
        std::string deals;
        std::vector<int> codes;
    } cases[] = {
        {Deal(1, 3, 10) + "," + Deal(2, 1, 10), {2, 1}},
        {Deal(1, 2, 90) + "," + Deal(2, 2, 80), {2, 1}},
        {Deal(9, 2, 80) + "," + Deal(4, 2, 80) + "," + Deal(6, 2, 80), {4, 6, 9}},  // ties go by code
        {Deal(5, 0, 0), {5}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Write(dir / "d.json", "[" + c.deals + "]");
        EXPECT_EQ(CodesOf(LevelHelper::GetLevelFromFile(dir / "d.json")), c.codes) << c.deals;
    }
    Write(dir / "d.json", "[" + Deal(31, 1, 12, 12) + "]");
    auto rows = LevelHelper::GetLevelFromFile(dir / "d.json");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Cards->substr(0, 8), "12,0,1,2");
    EXPECT_EQ(rows[0].Cards->find(' '), std::string::npos);
    EXPECT_EQ(rows[0].Active, 1);
    EXPECT_EQ(rows[0].Step, 12);
    EXPECT_EQ(rows[0].Code, 31);
}

TEST(LevelHelperOrder, RefusesDealsThatAreNotADeck) {
    testsupport::TempDir dir;
    std::string twice = Deal(1, 1, 1);
    // Only the cards array has a bracket followed by 0, so this changes one card and leaves the
    // JSON well formed.
    twice.replace(twice.find("[0,") + 1, 1, "1");  // card 1 twice, card 0 missing
    const std::string cases[] = {
        "[" + twice + "]",
        "[" + Deal(1, 1, 1) + "," + Deal(1, 2, 2) + "]",                // a code twice
        "[" + Deal(709394, 1, 1) + "]",                                 // the shuffled-deal code
        R"([{"id":1,"cards":[3,0,51],"steps":1,"difficultyRate":1}])",  // not 52 cards
        "[{\"id\":1,",                                                  // broken JSON
    };
    for (const auto& c : cases) {
        Write(dir / "d.json", c);
        EXPECT_ANY_THROW(LevelHelper::GetLevelFromFile(dir / "d.json")) << c;
    }
    EXPECT_ANY_THROW(LevelHelper::GetLevelFromFile(dir / "missing.json"));
}

TEST(LevelHelperConvert, WritesBothTablesEasiestFirstAndReplacesTheDatabase) {
    testsupport::TempDir dir;
    // Codes 12 and 13 share rate 1, so 40 steps puts 13 ahead of 12, and 11 with rate 5 comes
    // last. Ids 1, 2, 3 follow that order.
    Write(dir / "one.json", "[" + Deal(11, 5, 50) + "," + Deal(12, 1, 60) + "," + Deal(13, 1, 40) + "]");
    Write(dir / "three.json", "[" + Deal(31, 2, 10, 51) + "]");
    // Not a database, so the queries below can only succeed if the file was replaced.
    Write(dir / "level.bytes", "old");
    LevelHelper::Settings s{dir / "one.json", dir / "three.json", dir / "work", dir / "level.bytes"};
    std::string error;
    ASSERT_TRUE(LevelHelper::Convert(s, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "work" / "myLevel.sqlite"));

    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error here, not a new empty database.
    ASSERT_EQ(sqlite3_open_v2((dir / "level.bytes").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Joins each row's columns with "|". NULL becomes an empty string, which is why a column
    // without a default shows "||" below.
    auto rows = [&](const char* sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        // EXPECT, not ASSERT: ASSERT returns without a value, which a lambda returning a vector
        // cannot do. After a failed prepare `st` is null, so the loop does not run and finalize
        // does nothing.
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string line;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                line += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(line);
        }
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(rows("SELECT Id, Code, Step, Active FROM Level_1"),
              (std::vector<std::string>{"1|13|40|1", "2|12|60|1", "3|11|50|1"}));
    EXPECT_EQ(rows("SELECT Id, Code, substr(Cards, 1, 5) FROM Level_3"),
              (std::vector<std::string>{"1|31|51,0,"}));
    // `notnull` is quoted because it is also an SQLite keyword.
    EXPECT_EQ(rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('Level_1')"),
              (std::vector<std::string>{"Id|INTEGER|0||1", "Code|INTEGER|1||0", "Step|INTEGER|1||0",
                                        "Cards|varchar(305)|1||0", "Active|INTEGER|1|1|0"}));
    sqlite3_close(db);
}

TEST(LevelHelperConvert, AFailedRunLeavesTheOldDatabase) {
    testsupport::TempDir dir;
    Write(dir / "one.json", "[" + Deal(11, 5, 50) + "]");
    Write(dir / "level.bytes", "old");
    // The first input stays valid, so the failure comes from the second: once broken JSON, once a
    // repeated code.
    const std::string bad[] = {"[{\"id\":", "[" + Deal(11, 5, 50) + "," + Deal(11, 5, 50) + "]"};
    for (const auto& three : bad) {
        Write(dir / "three.json", three);
        // The working directory is the one holding the old database, so both the kept file and the
        // removed working file are checked side by side.
        LevelHelper::Settings s{dir / "one.json", dir / "three.json", dir.path(), dir / "level.bytes"};
        std::string error;
        EXPECT_FALSE(LevelHelper::Convert(s, &error));
        EXPECT_FALSE(error.empty());
        std::ifstream in(dir / "level.bytes");
        std::string text;
        in >> text;
        EXPECT_EQ(text, "old");
        EXPECT_FALSE(std::filesystem::exists(dir / "myLevel.sqlite"));
    }
}

TEST(LevelHelperConvert, CreatingATableThatExistsFails) {
    testsupport::TempDir dir;
    LevelHelper helper({dir / "a", dir / "b", dir.path(), dir / "level.bytes"});
    helper.OpenWorkingDatabase();
    helper.CreateTable_Query("Level_1");
    // The second call must fail, so the statement cannot quietly accept an existing table.
    EXPECT_ANY_THROW(helper.CreateTable_Query("Level_1"));
    helper.Abandon();
}

TEST(LevelHelperQueryAll, WithoutAWorkingFileOnlyCountsAndSaysSo) {
    testsupport::TempDir dir;
    Write(dir / "level.bytes", "old");
    LevelHelper helper({dir / "a", dir / "b", dir / "work", dir / "level.bytes"});
    // Must exist before `QueryAll` runs to collect its lines.
    testsupport::LogCapture log;
    helper.QueryAll();
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].text.find("list_1 : 0"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("list_3 : 0"), std::string::npos);
    EXPECT_NE(
        log.lines[2].text.find("file not exists srcFilename : " + (dir / "work" / "myLevel.sqlite").string()),
        std::string::npos);
    // A missing working file must not cost the finished database.
    EXPECT_TRUE(std::filesystem::exists(dir / "level.bytes"));
}
