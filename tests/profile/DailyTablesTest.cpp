// The daily reward box's prize list, and the three shipped tables read through the game's own readers.
#include <algorithm>
#include <numeric>
#include <set>

#include "foundation/LocalizationManager.h"
#include "foundation/WeightTools.h"
#include "platform/log/HostLog.h"
#include "profile/DailyFixture.h"
#include "profile/EverDailyRewardBoxDataController.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/MissonDataController.h"
#include "support/LogCapture.h"

using namespace Tervalo;

namespace {

class RewardBoxTest : public testsupport::DailyFixture {};

TEST_F(RewardBoxTest, EveryRowBecomesAWeightedPrizeInRowOrder) {
    const EverDailyRewardBoxDataController box;
    const auto weighted = box.GetDatasWeight();
    ASSERT_EQ(weighted.size(), 3u);
    EXPECT_EQ(weighted[0].first, (DailyAwardStruct{AwardType::Coin, 100}));
    EXPECT_FLOAT_EQ(weighted[0].second, 0.5f);
    EXPECT_EQ(weighted[1].first, (DailyAwardStruct{AwardType::Magic, 1}));
    EXPECT_FLOAT_EQ(weighted[1].second, 12.5f);
    EXPECT_EQ(weighted[2].first, (DailyAwardStruct{AwardType::Undo, 3}));
    // Draws run through the prizes in row order: 0.0 falls in the first share, however small its
    // weight of 0.5, and 0.99 falls in the last.
    EXPECT_EQ(WeightTools::ChoiceForDraw(weighted, 0.0), weighted[0].first);
    EXPECT_EQ(WeightTools::ChoiceForDraw(weighted, 0.99), weighted[2].first);
}

TEST_F(RewardBoxTest, AnEmptyOrMissingTableGivesAnEmptyList) {
    // The fixture has already set its own tables, so the roots are replaced before the controller
    // is built, which is when it reads them.
    platform::Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/daily/empty"});
    {
        // The inner scope ends this capture before the missing-table capture begins, keeping the
        // two counts apart. A table without rows is valid and silent, while a table that cannot be
        // found is an error line.
        testsupport::LogCapture log;
        EXPECT_TRUE(EverDailyRewardBoxDataController().GetDatasWeight().empty());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    }
    platform::Resources::SetRoots({kTables + "/missing"});
    testsupport::LogCapture log;
    EXPECT_TRUE(EverDailyRewardBoxDataController().GetDatasWeight().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ConfigData/EverDaily/EverDailyBoxReward"));
}

// The shipped tables, as the game reads them.
class ShippedTables : public testsupport::DailyFixture {
protected:
    // The base constructor runs first and selects the test tables, so this call replaces them
    // before a test body builds a controller. The base destructor puts the usual roots back.
    ShippedTables() { platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR}); }
};

TEST_F(ShippedTables, MissionsCoverEveryTypeWithTextsAndPointsForTheLastDailyChest) {
    testsupport::LogCapture log;
    const MissonDataController book;
    const MissonActivityBoxDataController ledger;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    ASSERT_FALSE(book.MissonDatas.empty());
    std::set<int> types;
    int points = 0;
    // The dictionary is shared static state, so it is cleared before the read and again once the
    // texts have been checked.
    LocalizationManager::ResetForTests();
    LocalizationManager::Read("Localization");
    const auto& texts = LocalizationManager::Dictionary();
    ASSERT_EQ(texts.size(), 14u);
    for (size_t i = 0; i < book.MissonDatas.size(); ++i) {
        const MissonData& row = book.MissonDatas[i];
        SCOPED_TRACE(row.ToString());
        // Ids must run from 1 without gaps or reordering. A row inserted in the middle without
        // renumbering would make later missions use another mission's claimed state.
        EXPECT_EQ(row.Id, static_cast<int>(i) + 1) << "the claimed state sits at Id - 1";
        EXPECT_GE(row.missonType, 0);
        EXPECT_LE(row.missonType, 7);
        EXPECT_GT(row.missonRequireCount, 0);
        EXPECT_GT(row.completeMissonRewardLiveness, 0);
        types.insert(row.missonType);
        points += row.completeMissonRewardLiveness;
        for (const auto& [language, table] : texts) {
            SCOPED_TRACE(language);
            const auto text = table.find(row.locaKey);
            ASSERT_NE(text, table.end());
            // Each language's text must keep the {0} placeholder; a translation that drops it
            // fails here under its language's trace.
            EXPECT_NE(text->second.find("{0}"), std::string::npos);
        }
    }
    // The variable texts refers to the dictionary itself, so the reset has to wait until the loop
    // above is done with it.
    LocalizationManager::ResetForTests();
    // The types were held to 0 to 7 above, so eight distinct values mean that none is left out.
    EXPECT_EQ(types.size(), 8u) << "every mission type at least once";
    ASSERT_GE(ledger.MissonActivityBoxDatas.size(), 3u);
    // Row index 2 is the last daily chest. Finishing all missions once must earn at least its
    // requirement, or no player could open it in a day.
    EXPECT_GE(points, ledger.MissonActivityBoxDatas[2].requireActivityNumber);
}

TEST_F(ShippedTables, FiveChestsWithThirdsOfTheBarAndEveryPrizeKind) {
    const MissonActivityBoxDataController ledger;
    const auto& rows = ledger.MissonActivityBoxDatas;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].requireActivityNumber, 20);
    EXPECT_EQ(rows[1].requireActivityNumber, 40);
    EXPECT_EQ(rows[2].requireActivityNumber, 100);
    const MissonDataController book;
    int daily = 0;
    // This is the most liveness one day can give when each mission is completed once. If it were
    // 100, the last weekly chest could ask for at most 700.
    for (const auto& row : book.MissonDatas) daily += row.completeMissonRewardLiveness;
    EXPECT_GT(rows[3].requireActivityNumber, rows[2].requireActivityNumber);
    EXPECT_LT(rows[3].requireActivityNumber, rows[4].requireActivityNumber);
    EXPECT_LE(rows[4].requireActivityNumber, 7 * daily) << "a week can reach the last weekly chest";
    std::set<AwardType> kinds;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ToString());
        ASSERT_FALSE(row.boxRewardDatas.empty());
        for (const auto& [award, weight] : row.boxRewardDatas) {
            kinds.insert(award.awardType);
            EXPECT_GT(award.number, 0);
            EXPECT_GT(weight, 0.0f);
        }
    }
    // The comparison is exact, so both a missing prize kind and an unexpected extra one fail.
    EXPECT_EQ(kinds,
              (std::set<AwardType>{AwardType::Magic, AwardType::Hint, AwardType::Undo, AwardType::Coin}));
}

TEST_F(ShippedTables, TheRewardBoxHasAFewPositivelyWeightedPrizes) {
    const EverDailyRewardBoxDataController box;
    const auto weighted = box.GetDatasWeight();
    // The loop below would pass without checking anything on an empty list, so the size is
    // asserted first.
    ASSERT_GE(weighted.size(), 2u);
    for (const auto& [award, weight] : weighted) {
        SCOPED_TRACE(award.ToString());
        // The kind is compared as a number because a value read from a table may lie outside the
        // range.
        EXPECT_GE(static_cast<int>(award.awardType), 0);
        EXPECT_LE(static_cast<int>(award.awardType), 3);
        EXPECT_GT(award.number, 0);
        // A prize with weight 0 would take no share of the draw.
        EXPECT_GT(weight, 0.0f);
    }
}

}  // namespace
