// Checks of the pet game's tables as shipped under assets/.
#include <gtest/gtest.h>

#include <set>

#include "foundation/ConfigTableCsv.h"
#include "foundation/ConfigurationDataReader.h"
#include "foundation/LocalizationManager.h"
#include "platform/res/Resources.h"
#include "profile/DataControlManager.h"
#include "profile/TobrinConst.h"
#include "support/Frames.h"

using namespace Tervalo;

namespace {
// Reads the tables from the asset directory itself, so an edit to a shipped table is checked
// without any copy in the test data.
class ShippedPetTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts cached under the roots of an earlier test could stand in for the shipped ones, so
        // the cache is emptied first.
        platform::Resources::ClearCache();
        // The generated directory is left out here, so a table that exists only there is not
        // found. TearDown puts both roots back for later tests.
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR});
        LocalizationManager::ResetForTests();
    }
    void TearDown() override {
        LocalizationManager::ResetForTests();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans both
    // changes of the roots.
    testsupport::WorldFixtureGuard world;
};

// The readers fill a short line with defaults, so a missing cell would pass unseen.
TEST_F(ShippedPetTables, EveryLineHasEveryColumn) {
    const std::pair<const char*, size_t> tables[] = {
        {"ConfigData/DogFoodLevel/dogfoodlevelConfig", 4},
        {"ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData", 3},
    };
    for (const auto& [path, columns] : tables) {
        SCOPED_TRACE(path);
        const auto table = ConfigTableCsv::Load(path, 1);
        // An empty table would skip the loop below and pass without checking a single line.
        ASSERT_FALSE(table.rows.empty());
        for (const auto& row : table.rows) EXPECT_EQ(row.size(), columns) << row[0];
    }
    const auto items = platform::Resources::LoadAllTexts("DataRead");
    ASSERT_FALSE(items.empty());
    for (const auto& [path, text] : items) {
        SCOPED_TRACE(path);
        for (const auto& row : ConfigTableCsv::Parse(*text, 1, path).rows)
            EXPECT_EQ(row.size(), 15u) << row[0];
    }
}

TEST_F(ShippedPetTables, DogFoodLevelsRiseAndPayEveryKindOfPrize) {
    const auto rows =
        ConfigurationDataReader::DogFoodLevelDataRead("ConfigData/DogFoodLevel/dogfoodlevelConfig");
    // The checks below index rows 0 and 1, so a shorter table has to stop the test here.
    ASSERT_GE(rows.size(), 2u);
    // The first two levels: 5 food for one wand, then 8 for 50 coins.
    EXPECT_EQ(rows[0].foodNumber, 5);
    EXPECT_EQ(rows[0].rewardType, 0);
    EXPECT_EQ(rows[0].rewardNumber, 1);
    EXPECT_EQ(rows[1].foodNumber, 8);
    EXPECT_EQ(rows[1].rewardType, 3);
    EXPECT_EQ(rows[1].rewardNumber, 50);
    std::set<int> kinds;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The loop index starts at 0 and levels at 1, so row 0 must be level 1.
        EXPECT_EQ(rows[i].lv, static_cast<int>(i) + 1) << "lv is the row position + 1";
        EXPECT_GE(rows[i].rewardType, 0);
        EXPECT_LE(rows[i].rewardType, 3);
        EXPECT_GT(rows[i].rewardNumber, 0);
        if (i > 0) {
            // The food needed must rise strictly, as from 5 to 8 in the first two rows; an equal
            // number fails too.
            EXPECT_GT(rows[i].foodNumber, rows[i - 1].foodNumber);
        }
        kinds.insert(rows[i].rewardType);
    }
    // Compares the whole set, so the test fails if one kind of prize no longer occurs in the
    // table.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ShippedPetTables, CardStylePricesCoverEveryStyleButTheFirstAndRise) {
    const auto rows = ConfigurationDataReader::DogCardStyleUnlockCoinDataRead(
        "ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData");
    // One row fewer than there are styles, because the first style has no price. Adding a style
    // means adding a row here as well.
    ASSERT_EQ(rows.size(), static_cast<size_t>(TobrinConst::MaxStyleFont - 1));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].iD, static_cast<int>(i));
        EXPECT_FALSE(rows[i].desc.empty());
        EXPECT_GT(rows[i].requireCoinNumber, 0);
        // Row 0 has nothing before it, and i is unsigned, so i - 1 would wrap round to a huge
        // index.
        if (i > 0) {
            EXPECT_GT(rows[i].requireCoinNumber, rows[i - 1].requireCoinNumber);
        }
    }
}

TEST_F(ShippedPetTables, TheItemTableHasEveryKindAndGroupAndEveryTextKey) {
    const auto items = LocalizationManager::ReadDate("DataRead");
    ASSERT_FALSE(items.empty());
    LocalizationManager::Read("Localization");
    const auto& texts = LocalizationManager::Dictionary();
    // One table per language. Adding or dropping a language changes this count, and the test stops
    // before it checks keys against an incomplete set.
    ASSERT_EQ(texts.size(), 14u);
    std::set<std::string> ids;
    std::set<int> kinds;
    std::set<int> groups;
    int startOwned = 0;
    for (const auto& item : items) {
        SCOPED_TRACE(item.sItemId);
        // The second part of the result of insert is false when the id was already there, which
        // makes this the check for duplicates.
        EXPECT_TRUE(ids.insert(item.sItemId).second) << "ids are unique";
        kinds.insert(item.type);
        groups.insert(item.attributionType);
        startOwned += item.isHave;
        EXPECT_GE(item.iSellPrice, 0);
        // Selling may bring back at most the price paid, so buying and selling an item cannot
        // create coins.
        EXPECT_LE(item.iSellPrice, item.iPrice);
        EXPECT_FALSE(item.sImage.empty());
        // Name, description and type name are looked up in each language, so one item makes 3 x 14
        // = 42 checks.
        for (const std::string* key : {&item.sName, &item.sDescribe, &item.typeNameStr}) {
            for (const auto& [language, table] : texts)
                EXPECT_TRUE(table.contains(*key)) << *key << " in " << language;
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3})) << "all (0) is only a query";
    // Together with the next check this wants some items owned at the start, but not the whole
    // table.
    EXPECT_GT(startOwned, 0);
    EXPECT_LT(startOwned, static_cast<int>(items.size()));
    // The first gift, and an id that is the start of another.
    for (const char* id : {"item_food_2", "item_cleaning_2", "item_food_1", "item_food_10"})
        EXPECT_TRUE(ids.contains(id)) << id;

    // Once the level-up table ships, every item it grants must be in the table.
    if (!platform::Resources::Resolve("LevelUp/LevelUp")) return;
    for (const auto& row : LocalizationManager::ReadLevelDate("LevelUp/LevelUp")) {
        // A level without a list of items counts as one that grants none.
        for (const auto& id : row.lisGetObjs.value_or(std::vector<std::string>{}))
            EXPECT_TRUE(ids.contains(id)) << "level " << row.ilevel << " grants " << id;
    }
}

}  // namespace
