// The deal database component and what the deal source does when the database fails it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "DealSourceTest.h"
#include "deals/LevelDBManager.h"

using dealtest::CodeFor;
using dealtest::Row;
using platform::LogLevel;
using Tervalo::Level;
using Tervalo::LevelDBManager;

namespace {
// Checks the database component by itself and through the deal source that reads from it. Tests of
// plain queries call Database(), which adds the tagged component and nothing else, while the
// others call Start(), which also brings up the deal source and its caching queries. The file
// level.bytes has to be in place before either call, because the component opens it as it is
// added. Failures are judged by the number of error lines in the captured log together with what
// the queries or pickers return.
class LevelDBManagerTest : public dealtest::DealSourceTest {
protected:
    LevelDBManager& Database() {
        auto* object = platform::World::Instance().CreateObject("LevelDB");
        object->SetTag("LevelDBManager");
        return *object->AddComponent<LevelDBManager>();
    }
    // -1 for no file, -2 for a folder, else the size.
    static intmax_t FileState(const std::filesystem::path& file) {
        // The folder test comes first because file_size is not meant for directories. A missing
        // file gives -1 and not 0, so that it stays distinct from an empty file, whose size is 0.
        if (std::filesystem::is_directory(file)) return -2;
        return std::filesystem::exists(file) ? static_cast<intmax_t>(std::filesystem::file_size(file)) : -1;
    }
    // Every picker the new-game flow uses, for both draw modes.
    static bool AnyPickerDeals(Tervalo::LevelManager& m) {
        // The first-forty picker goes by this count and deals nothing at 0, so a count of 1 makes
        // sure that a refusal comes from the database.
        SetClassicGames(1);
        const std::chrono::year_month_day date{std::chrono::year{2025}, std::chrono::month{1},
                                               std::chrono::day{1}};
        // The loop stops at the first deal found, so false means that all eight calls, four
        // pickers in two modes, came back with nothing.
        for (int mode : {1, 3})
            if (m.GetEaseLevel(mode) || m.GetTopFortyEaseLevelForID(mode) || m.Daily(mode, date) ||
                m.GetLevelFromId(mode, 2))
                return true;
        return false;
    }
};
}  // namespace

TEST_F(LevelDBManagerTest, RowsAreFilledByColumnName) {
    // The two rows differ in every column, and row 5 has no cards, so a value read from the wrong
    // column or row shows at once.
    UseTables({{"Level_1", {Row{4, 99, "1,2", 0, 31}, Row{5, 98, std::nullopt, 1, 12}}}});
    auto& db = Database();
    ASSERT_TRUE(db.IsOpen());
    auto all = db.Query("SELECT Id, Code, Step, Cards, Active FROM Level_1 WHERE Id = ?", {4});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Id, 4);
    EXPECT_EQ(all[0].Code, 99);
    EXPECT_EQ(all[0].Step, 31);
    EXPECT_EQ(all[0].Cards, "1,2");
    EXPECT_EQ(all[0].Active, 0);

    // The column is written "id" here and Code is only compared, not selected. Id must still be
    // filled, while Code stays at its default 0 although the matching row holds 98.
    auto some = db.Query("SELECT W.id, W.Cards FROM Level_1 W WHERE W.Code = ?", {98});
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some[0].Id, 5);
    EXPECT_EQ(some[0].Code, 0);
    EXPECT_FALSE(some[0].Cards.has_value());  // NULL stays absent

    EXPECT_EQ(db.Query("SELECT Id FROM Level_1 ORDER BY Id").size(), 2u);
    // The third argument caps the number of rows returned: two rows match and one comes back.
    EXPECT_EQ(db.Query("SELECT Id FROM Level_1 ORDER BY Id", {}, 1).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelDBManagerTest, BoundValuesAreNeverStatementText) {
    UseTables({{"Level_1", dealtest::Rows(1, 3)}});
    auto& db = Database();
    // A value is a value: "1 OR 1=1" cannot be passed at all, and a bound number matches only itself.
    EXPECT_EQ(db.Query("SELECT Id FROM Level_1 WHERE Id = ?", {1}).size(), 1u);
    // Both -1 and 2^40 are valid integers outside the ids 1 to 3, so the statements run without
    // error and match nothing.
    EXPECT_EQ(db.Query("SELECT Id FROM Level_1 WHERE Id = ?", {-1}).size(), 0u);
    EXPECT_EQ(db.Query("SELECT Id FROM Level_1 WHERE Id = ?", {int64_t{1} << 40}).size(), 0u);
}

TEST_F(LevelDBManagerTest, FailingQueryIsAnErrorLineAndNoRows) {
    UseTables({{"Level_1", dealtest::Rows(1, 3)}});
    auto& db = Database();
    // This statement names a table that does not exist, and the next one brings two values for a
    // single parameter. Each has to leave exactly one error line, which makes the two counted
    // below.
    EXPECT_TRUE(db.Query("SELECT Id FROM Level_9").empty());
    EXPECT_TRUE(
        db.Query("SELECT Id FROM Level_1 WHERE Id = ?", {1, 2}).empty());  // more values than parameters
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(LevelDBManagerTest, DatabaseThatCannotBeUsedIsOneErrorLineAndNoDeals) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // SQLite takes a zero-length file for a valid empty database, so that case is not caught by
    // opening alone. The 4096 bytes of text do not begin with a database header, and the folder
    // cannot be opened as a file.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"empty", [](const std::filesystem::path& f) { std::ofstream(f).flush(); }},
        {"not a database",
         [](const std::filesystem::path& f) { std::ofstream(f) << std::string(4096, 'x'); }},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
    };
    for (const auto& c : cases) {
        // The objects of the previous case go first, so that no component still holds the file
        // when it is removed. The error count after Start() then belongs to this case alone.
        platform::World::Reset();
        std::filesystem::remove_all(assets / "level.bytes");
        platform::Resources::ClearCache();
        c.make(assets / "level.bytes");
        // Taken before anything opens the path, so that a file created, filled or replaced by the
        // opening shows: missing has to stay -1, empty 0, and the folder -2.
        const auto before = FileState(assets / "level.bytes");
        // The played record is stored before Start(), since the deal source reads it while
        // starting. With no codes to compare it with, the source must not drop 5 and 6 as unknown.
        Store(1, "[5,6]");
        log.lines.clear();
        auto& m = Start();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_FALSE(AnyPickerDeals(m)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name << ": pickers add no more error lines";
        EXPECT_EQ(FileState(assets / "level.bytes"), before) << c.name << ": the file is left as it was";
        // The record is kept as it was.
        EXPECT_EQ(m.cachePlayedForLvCode[1], (std::vector<int>{5, 6})) << c.name;
        // Destroying the objects gives the deal source its last chance to write, so the stored
        // text is compared only after that.
        platform::World::Reset();
        EXPECT_EQ(Stored(1), "[5,6]") << c.name;
    }
}

TEST_F(LevelDBManagerTest, MissingFileIsNeverCreated) {
    auto& db = Database();
    EXPECT_FALSE(db.IsOpen());
    // By default SQLite creates a database file that is not there, so the folder must still be
    // empty after the failed opening.
    EXPECT_TRUE(std::filesystem::is_empty(assets.path()));
    EXPECT_TRUE(log.Contains("\"level\" not found"));
}

TEST_F(LevelDBManagerTest, MissingTaggedObjectIsOneErrorLineAndNoDeals) {
    UseShippedSizes();
    // The database file is complete here, so the one error line can only come from the absent
    // tagged object.
    auto& m = Tervalo::LevelManager::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("LevelDBManager"));
    EXPECT_FALSE(AnyPickerDeals(m));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(LevelDBManagerTest, MissingTableFailsOnlyItsDrawMode) {
    UseTables({{"Level_1", dealtest::Rows(1, 4)}});
    auto& m = Start();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // the caching query of "Level_3"
    EXPECT_TRUE(m.GetEaseLevel(1));
    EXPECT_FALSE(m.GetEaseLevel(3));
}

TEST_F(LevelDBManagerTest, RowWithoutAFullDeckIsRefused) {
    // DeckFor(0) is "0,1,...,51", and cutting at the last comma leaves 0 to 50. Only card 51 would
    // complete this deck, so each text appended below makes a different bad one.
    std::string deck51 = dealtest::DeckFor(0);
    deck51 = deck51.substr(0, deck51.rfind(','));
    // In order: no value, an empty text, 51 cards, card 0 twice, a card above 51, a part that is
    // no number, and 53 cards.
    const std::optional<std::string> bad[] = {
        std::nullopt, "", deck51, deck51 + ",0", deck51 + ",52", deck51 + ",x", dealtest::DeckFor(0) + ",1",
    };
    for (const auto& cards : bad) {
        const std::string name = cards.value_or("<null>");
        platform::World::Reset();
        // Without this, code 502 would still count as played from the previous case.
        platform::PrefStore::Instance().DeleteAll();
        UseTables({{"Level_1", {Row{1, 501, cards}, Row{2, 502, dealtest::DeckFor(2)}}},
                   {"Level_3", {Row{1, 601, cards}}}});
        log.lines.clear();
        auto& m = Start();
        EXPECT_FALSE(m.GetLevelFromId(1, 1)) << name;
        EXPECT_FALSE(m.GetLevel(1, 501)) << name;
        EXPECT_TRUE(log.Contains("refused deal Id 1 Code 501 of Level_1")) << name;
        // The random picker takes the other deal, every time, and never records the refused one.
        for (int pick = 0; pick < 4; ++pick) {
            // Row 2 is the only deal left to give, so it has to come back on each of the four
            // picks, also after it has been recorded as played.
            auto level = m.GetEaseLevel(1);
            ASSERT_TRUE(level) << name;
            EXPECT_EQ(level->Id, 2) << name;
        }
        EXPECT_EQ(std::count(m.cachePlayedForLvCode[1].begin(), m.cachePlayedForLvCode[1].end(), 501), 0)
            << name;
        // A table with nothing else to deal gives nothing, so the flow shuffles.
        EXPECT_FALSE(m.GetEaseLevel(3)) << name;
        EXPECT_TRUE(m.cachePlayedForLvCode[3].empty()) << name;
        // UseTables writes with a plain CREATE TABLE, which fails when the table exists, so the
        // file has to go before the next case.
        std::filesystem::remove(assets / "level.bytes");
        platform::Resources::ClearCache();
    }
}

TEST_F(LevelDBManagerTest, RefusedRowsDoNotCountAsDealsToHandOut) {
    auto rows = dealtest::Rows(1, 4);
    rows[1].cards = "1,2,3";
    UseTables({{"Level_1", rows}, {"Level_3", dealtest::Rows(3, 2)}});
    // The seeds vary the moment at which row 2 is drawn. The file is written once, and each seed
    // starts with new objects and an empty record.
    for (uint32_t seed : {1u, 2u, 3u, 21u}) {
        platform::World::Reset();
        platform::PrefStore::Instance().DeleteAll();
        auto& m = Start(seed);
        std::set<int> seen;
        for (int pick = 0; pick < 3; ++pick) {
            auto level = m.GetEaseLevel(1);
            ASSERT_TRUE(level);
            EXPECT_TRUE(seen.insert(level->Id).second) << "seed " << seed;
        }
        EXPECT_EQ(seen, (std::set<int>{1, 3, 4})) << "seed " << seed;
        // Whether or not the bad row has come up yet, the next pick finds the three good deals played.
        ASSERT_TRUE(m.GetEaseLevel(1));
        // If row 2 has not been drawn by now, its code is the only unplayed one left, so the
        // fourth pick had to refuse it and still return a deal.
        EXPECT_TRUE(m.GetIsRandom(1)) << "seed " << seed;
        EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 3u);
    }
    auto& m = Tervalo::LevelManager::Instance();
    // If row 2 still came up one time in four, thirty picks would miss it with a chance of only
    // about 0.02 percent.
    for (int pick = 0; pick < 30; ++pick) EXPECT_NE(m.GetEaseLevel(1)->Id, 2);
    EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 3u);
}
