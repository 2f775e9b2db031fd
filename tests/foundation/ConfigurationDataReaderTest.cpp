/*
 * Feeds small text tables from the test data folder to two readers and compares the typed rows
 * that come back. The fixture points the shared resource lookup at those tables before a test and
 * restores the normal asset folders after it. ConfigurationDataReader turns one named table into a
 * vector of records, while LocalizationManager reads a whole folder of item tables or a single
 * level table. The cases cover cells containing commas, short lines, Windows line endings and
 * input that must raise an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "foundation/ConfigurationDataReader.h"
#include "foundation/LocalizationManager.h"
#include "platform/res/Resources.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using platform::Resources;

namespace {
class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/foundation/tables"}); }
    // The roots are process-wide and outlast the fixture, so a later test in the same run would
    // otherwise look for its resources among these tables.
    void TearDown() override { Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR}); }
};

TEST_F(ReaderTest, DogFoodLevelsFillByPositionAndShortLinesKeepDefaults) {
    auto rows = ConfigurationDataReader::DogFoodLevelDataRead("ConfigData/DogFoodLevel/dogfoodlevelConfig");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].lv, 1);
    EXPECT_EQ(rows[0].foodNumber, 10);
    EXPECT_EQ(rows[0].rewardType, 3);
    EXPECT_EQ(rows[0].rewardNumber, 50);
    EXPECT_EQ(rows[1].foodNumber, 25);
    EXPECT_EQ(rows[2].foodNumber, 40);
    // The third row has a level and a food number but no reward cells, so both reward fields stay
    // at 0 and the read does not fail.
    EXPECT_EQ(rows[2].rewardType, 0);
    EXPECT_EQ(rows[2].rewardNumber, 0);
}

TEST_F(ReaderTest, MissionsSkipTwoHeaderLinesAndIgnoreExtraCells) {
    auto rows = ConfigurationDataReader::MissonDataRead("ConfigData/MissonData/MissonData");
    // ASSERT ends the test here on a wrong count; with EXPECT the indexing below would go on and
    // read past the end of the vector.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Id, 1);
    // A comma inside a cell belongs to its text. Cutting there would shift every later column, and
    // the 20 expected below would land in the wrong field.
    EXPECT_EQ(rows[0].desc, "Win games, any mode");
    EXPECT_EQ(rows[0].completeMissonRewardLiveness, 20);
    EXPECT_EQ(rows[0].missonType, 0);
    EXPECT_EQ(rows[0].missonRequireCount, 3);
    EXPECT_EQ(rows[0].locaKey, "mission_win");
    EXPECT_EQ(rows[1].locaKey, "mission_hint");
    EXPECT_EQ(rows[2].desc, "Short");
    EXPECT_EQ(rows[2].locaKey, "");
}

TEST_F(ReaderTest, ActivityChestsPairTheThreePartLists) {
    auto rows =
        ConfigurationDataReader::MissonActivityBoxDataRead("ConfigData/MissonData/MissonEverDayActivity");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].requireActivityNumber, 30);
    ASSERT_EQ(rows[0].boxRewardDatas.size(), 2u);
    // Entry i of the types, the amounts and the weights together make one reward: Magic, 1 and 50
    // form the first pair, Coin, 20 and 50 the second.
    EXPECT_EQ(rows[0].boxRewardDatas[0].first, (DailyAwardStruct{AwardType::Magic, 1}));
    EXPECT_EQ(rows[0].boxRewardDatas[1].first, (DailyAwardStruct{AwardType::Coin, 20}));
    EXPECT_FLOAT_EQ(rows[0].boxRewardDatas[0].second, 50.0f);
    EXPECT_FLOAT_EQ(rows[0].boxRewardDatas[1].second, 50.0f);
    ASSERT_EQ(rows[1].boxRewardDatas.size(), 1u);
    // Weights are kept as written and not scaled to a total, so a lone reward of 0.25 stays 0.25.
    EXPECT_FLOAT_EQ(rows[1].boxRewardDatas[0].second, 0.25f);
    EXPECT_EQ(rows[2].Id, 3);
    // A chest without rewards still yields a row with its Id, and its list is empty.
    EXPECT_TRUE(rows[2].boxRewardDatas.empty());
}

TEST_F(ReaderTest, CardStylePricesFromACrlfTable) {
    auto rows = ConfigurationDataReader::DogCardStyleUnlockCoinDataRead(
        "ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].iD, 1);
    EXPECT_EQ(rows[1].desc, "Gold, shiny");
    // The carriage return that ends a line in this table must not spoil a cell or add a row; the
    // count of 2 above covers the latter.
    EXPECT_EQ(rows[1].requireCoinNumber, 500);
}

TEST_F(ReaderTest, DailyRewardBoxWeightsAreDecimals) {
    auto rows =
        ConfigurationDataReader::EverDailyBoxRewardDataRead("ConfigData/EverDaily/EverDailyBoxReward");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 1);
    EXPECT_EQ(rows[0].rewardType, 3);
    EXPECT_EQ(rows[0].number, 100);
    EXPECT_FLOAT_EQ(rows[0].weight, 0.25f);
    EXPECT_FLOAT_EQ(rows[1].weight, 12.5f);
}

TEST_F(ReaderTest, MalformedTablesStopTheRead) {
    // The two readers return different row types. The lambdas drop the result, which lets both fit
    // one void signature and share the loop.
    struct Case {
        const char* path;
        std::function<void(const char*)> read;
    };
    auto dogFood = [](const char* p) { ConfigurationDataReader::DogFoodLevelDataRead(p); };
    auto chests = [](const char* p) { ConfigurationDataReader::MissonActivityBoxDataRead(p); };
    for (const auto& c : {Case{"Broken/CrBlankLine", dogFood},  // a lone carriage return is an empty integer
                          Case{"Broken/NotANumber", dogFood}, Case{"Broken/Missing", dogFood},
                          Case{"Broken/ChestNoWeights", chests}, Case{"Broken/ChestFewTypes", chests}}) {
        SCOPED_TRACE(c.path);
        // Any exception type passes, so this pins down that the read stops, not what it throws.
        EXPECT_ANY_THROW(c.read(c.path));
    }
}

TEST_F(ReaderTest, TestDataReadWritesEachDataLineToTheErrorLog) {
    testsupport::LogCapture log;
    ConfigurationDataReader::TestDataRead("ConfigData/EverDaily/EverDailyBoxReward");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
    // The line is the row's cells with an underscore after each, the last included: 1, 3, 100 and
    // 0.25 give the trailing "_".
    EXPECT_EQ(log.lines[0].text, "1_3_100_0.25_");
}
}  // namespace

namespace {
TEST_F(ReaderTest, ItemTableSpansEveryResourceUnderItsFolder) {
    testsupport::LogCapture log;
    // The argument names a folder. Its two resources are read into one vector, here the sofa and
    // then the bowl.
    auto items = LocalizationManager::ReadDate("DataRead");
    ASSERT_EQ(items.size(), 2u);
    const ItemData& sofa = items[0];
    EXPECT_EQ(sofa.sItemId, "sofa_01");
    EXPECT_EQ(sofa.sName, "Sofa");
    EXPECT_EQ(sofa.sDescribe, "Soft, red");
    EXPECT_EQ(sofa.type, 1);
    EXPECT_EQ(sofa.iPrice, 200);
    EXPECT_TRUE(sofa.isRemove);
    EXPECT_EQ(sofa.sImage, "sofa_img");
    EXPECT_FALSE(sofa.isHave) << "a flag of 2 is false";
    EXPECT_EQ(sofa.attributionType, 4);
    EXPECT_EQ(sofa.typeNameStr, "Furniture");
    EXPECT_TRUE(sofa.isStore);
    EXPECT_FALSE(sofa.isLockStore);
    EXPECT_EQ(sofa.iLeveUnlock, 3);
    EXPECT_EQ(sofa.iSellPrice, 100);
    EXPECT_EQ(sofa.iUseEffect, 7);
    EXPECT_EQ(sofa.belongRoom, 0);
    EXPECT_EQ(sofa.getTime, "");
    EXPECT_EQ(sofa.iCount, 0);
    EXPECT_EQ(items[1].sItemId, "bowl_01");
    EXPECT_EQ(items[1].iPrice, 0);
    EXPECT_TRUE(log.Contains("===textAssets.Length===2"));
    EXPECT_TRUE(log.Contains("==3====lines=bowl_01,Bowl"));
}

// The dog food reader throws on such a line because its first cell must be an integer. Here the
// first cell is text, so the line counts as an item whose id is empty.
TEST_F(ReaderTest, ItemTableReadsALoneCarriageReturnAsAnItemWithoutId) {
    auto items = LocalizationManager::ReadDate("DataReadCr");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].sItemId, "");
}

TEST_F(ReaderTest, LevelUpRowsSplitTheirRewardList) {
    auto rows = LocalizationManager::ReadLevelDate("LevelUp/LevelUp");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ilevel, 1);
    // The list is optional: a level that grants nothing has no list at all, and code using it must
    // test for that before reading it.
    EXPECT_FALSE(rows[0].lisGetObjs.has_value());
    EXPECT_EQ(rows[0].iObjNum, 0);
    EXPECT_EQ(rows[1].iUpExperience, 100);
    EXPECT_EQ(rows[1].objStr, "12,15");
    EXPECT_EQ(rows[1].lisGetObjs, (std::vector<std::string>{"12", "15"}));
    // iObjNum is the number of entries after the split, so "12,15" gives 2.
    EXPECT_EQ(rows[1].iObjNum, 2);
    EXPECT_EQ(rows[1].lockRoom, "Room2");
    EXPECT_EQ(rows[1].iTestUpExperience, 50);
    EXPECT_EQ(rows[2].iObjNum, 1);
    EXPECT_EQ(rows[2].lockRoom, "");
    EXPECT_THROW(LocalizationManager::ReadLevelDate("LevelUp/Missing"), std::runtime_error);
}
}  // namespace
