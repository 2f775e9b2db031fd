/*
 * Checks that Database reads SQLite files without changing them and reports failures as DbError.
 * SetUp fills a three-row table through the plain sqlite3 calls, since Database is opened
 * read-only here. Each test has its own temporary directory and so its own file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "platform/db/Database.h"
#include "support/TempDir.h"

using platform::Database;
using platform::DbError;

namespace {
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        sqlite3* db = nullptr;
        // sqlite3_open creates the file when it does not exist yet.
        ASSERT_EQ(sqlite3_open((dir / "deals.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE T (Id INTEGER PRIMARY KEY, Code INTEGER, Cards TEXT);"
                               "INSERT INTO T VALUES (1, 10, '1,2'), (2, 20, NULL), (3, 30, 'x');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    testsupport::TempDir dir;
};
}  // namespace

TEST_F(DatabaseTest, MissingFileFailsAndCreatesNothing) {
    const auto missing = dir / "none.db";
    EXPECT_THROW(Database::OpenReadOnly(missing), DbError);
    // A plain sqlite3_open would have left a new file behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(DatabaseTest, FileThatIsNotADatabaseFailsAtOpen) {
    for (const std::string content :
         {"just some text that is long enough to look like a header...........", ""}) {
        const auto file = dir / "junk.db";
        std::ofstream(file) << content;
        // SQLite itself reads the header only on first access, so failing this early means that
        // OpenReadOnly has to touch the content.
        EXPECT_THROW(Database::OpenReadOnly(file), DbError) << '"' << content << '"';
    }
}

TEST_F(DatabaseTest, BoundIntegersSelectRowsWithNamedColumns) {
    auto db = Database::OpenReadOnly(dir / "deals.db");
    auto statement = db->Prepare("SELECT W.Id, W.Code, W.Cards FROM T W WHERE W.id = ?");
    struct Case {
        int64_t id;
        bool found;
        int64_t code;
        bool cardsNull;
        std::string cards;
    };
    for (const Case& c :
         {Case{1, true, 10, false, "1,2"}, Case{2, true, 20, true, ""}, Case{4, false, 0, false, ""}}) {
        // SQLite refuses to bind to a statement that has been stepped and not reset, so Reset
        // comes before Bind in every round.
        statement.Reset();
        statement.Bind(1, c.id);
        ASSERT_EQ(statement.Step(), c.found) << c.id;
        if (!c.found) continue;
        ASSERT_EQ(statement.ColumnCount(), 3);
        EXPECT_EQ(statement.ColumnName(0), "Id");
        EXPECT_EQ(statement.ColumnName(2), "Cards");
        EXPECT_EQ(statement.ColumnInt(1), c.code);
        EXPECT_EQ(statement.IsNull(2), c.cardsNull);
        EXPECT_EQ(statement.ColumnText(2), c.cards);
        // Id is the primary key, so one id matches at most one row and the second Step finds
        // nothing.
        EXPECT_FALSE(statement.Step());
    }
}

TEST_F(DatabaseTest, WritesAndBadStatementsFail) {
    auto db = Database::OpenReadOnly(dir / "deals.db");
    EXPECT_THROW(db->Prepare("SELECT * FROM Missing"), DbError);
    EXPECT_THROW(db->Prepare("SELEC 1"), DbError);
    // The statement itself is valid SQL; it fails because the database is read-only.
    EXPECT_THROW(db->Prepare("DELETE FROM T").Step(), DbError);
    auto count = db->Prepare("SELECT count(*) FROM T");
    ASSERT_TRUE(count.Step());
    // All three rows are still there after the refused DELETE.
    EXPECT_EQ(count.ColumnInt(0), 3);
}

TEST_F(DatabaseTest, BindingOutOfRangeFails) {
    auto db = Database::OpenReadOnly(dir / "deals.db");
    auto statement = db->Prepare("SELECT Id FROM T WHERE Id = ?");
    // Parameters count from 1 and the statement has one, so index 2 is out of range.
    EXPECT_THROW(statement.Bind(2, 1), DbError);
}
