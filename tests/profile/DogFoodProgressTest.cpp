/*
 * Plays whole deals against a two-row table (5 food for one wand, then 8 for 50 coins) and checks
 * the bar, the banked food, the unlocked level, the claims and the prizes. Stored values are
 * written first and the controller is constructed afterwards, because it loads them at
 * construction. During a deal, food cards move a temporary level that the bar follows;
 * AddPlayerDogFoodNumber then banks the food, moves the unlocked level and pays. A reset without
 * that call drops the food. Later tests use damaged stored values, numbers at the 32-bit limit and
 * unreadable tables.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PetFixture.h"
#include "profile/TobrinFoodDataController.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
class DogFood : public pettest::PetFixture {
protected:
    struct Bar {
        int value, max, prizeType, prizeNumber;
        bool operator==(const Bar&) const = default;
    };
    // What the in-game top bar shows.
    static Bar BarOf(const TobrinFoodDataController& food) {
        // The temporary level serves as a row index from 0: level 0 shows the first row, level 1
        // the second, so the bar names the prize still to be earned. Without table rows the lookup
        // is null and the prize reads -1.
        const auto* row = food.GetLevelDogFoodIndexConfigData(food.GetDogFoodTempLv());
        return {food.GetTempFoodNumber(), food.GetCurTempLevelDogFoodNumber(), row ? row->rewardType : -1,
                row ? row->rewardNumber : -1};
    }
    // After both resets the bar stands on the banked food alone, for example at 3 of 5 again after
    // a deal that had crossed into the next level.
    static void NewDeal(TobrinFoodDataController& food) {
        food.ResetCurrCardGameDogFoodNumber();
        food.ResetIgnoreDogFoodNumber();
    }
    // Banking comes before the reset, because AddPlayerDogFoodNumber takes the food from the deal
    // counter that the reset clears.
    static void Win(TobrinFoodDataController& food) {
        food.AddPlayerDogFoodNumber();
        food.ResetCurrCardGameDogFoodNumber();
    }
    // Writes to the preferences, so it affects only a controller constructed afterwards. A null
    // claims pointer leaves that key as it is and does not delete an earlier list.
    static void Store(int deal, int banked, int level, const char* claims, int total) {
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber, deal);
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, banked);
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, level);
        if (claims) QVPlayerPrefs::SetString(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs, claims);
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayTotalGetedDogFoodNumber, total);
    }
    static int Coins() { return QVPlayerPrefs::GetInt(PrefsKey::Coin, 0); }
};

TEST_F(DogFood, AFirstStartHasNothingAndStoresOneClaimFlagPerRowAtTheFirstSave) {
    TobrinFoodDataController food;
    EXPECT_EQ(food.GetDogFoodLevelConfigDataCount(), 2);
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 0);
    EXPECT_EQ(food.GetPlayerDogFoodNumber(), 0);
    EXPECT_EQ(food.GetDogFoodUnlockLv(), 0);
    EXPECT_EQ(food.GetDogFoodTempLv(), 0);
    EXPECT_EQ(food.GetPlayTotalGetedDogFoodNumber(), 0);
    EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(food.CheckIsShowUIQuitCardGameLostDogFoodPanel());
    // Loading fills the list in memory to one flag per row but writes nothing.
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs));
    food.SaveData();
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs), "0,0");
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, -1), 0);
}

// 5 food for one wand, then 8 for 50 coins; 3 food banked before the deal.
TEST_F(DogFood, ADealCrossesALevelOnTheBarAndItsWinPaysTheWand) {
    Store(0, 3, 0, nullptr, 3);
    pettest::PrizeMessages prizes;
    TobrinFoodDataController food;
    NewDeal(food);
    EXPECT_EQ(BarOf(food), (Bar{3, 5, 0, 1}));
    // With 3 banked, the cards bring 4 of 5, then 5 of 5, which crosses and leaves 0 of 8, then 1
    // of 8.
    const Bar afterCard[] = {{4, 5, 0, 1}, {0, 8, 3, 50}, {1, 8, 3, 50}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("food card " + std::to_string(i + 1));
        food.AddCurrCardGameDogFoodNumber(1);
        EXPECT_EQ(BarOf(food), afterCard[i]);
        EXPECT_EQ(food.GetDogFoodTempLv(), i == 0 ? 0 : 1);
        EXPECT_EQ(food.GetDogFoodUnlockLv(), 0) << "a crossing only moves the bar";
    }
    EXPECT_TRUE(prizes.got.empty());
    EXPECT_TRUE(food.CheckIsShowUIQuitCardGameLostDogFoodPanel());

    // The win banks 3 (6 >= 5): level 1 unlocks and pays its wand through the prize message.
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 3);
    // Banked 3 plus the deal's 3 is 6; level 1 costs 5, which leaves 1. The running total goes
    // from 3 to 6 and is not reduced by the cost.
    food.AddPlayerDogFoodNumber();
    EXPECT_EQ(food.GetPlayerDogFoodNumber(), 1);
    EXPECT_EQ(food.GetPlayTotalGetedDogFoodNumber(), 6);
    EXPECT_EQ(food.GetDogFoodUnlockLv(), 1);
    ASSERT_EQ(prizes.got.size(), 1u);
    EXPECT_EQ(prizes.got[0].PropertyType, 0);
    EXPECT_EQ(prizes.got[0].PropertyNumber, 1);
    EXPECT_TRUE(prizes.got[0].isRefresUI);
    EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Dogfood_get_1", "Dogfood_get_3", "Dogfood_get_5",
                                                "Dogfood_level_1"}));
    food.ResetCurrCardGameDogFoodNumber();
    NewDeal(food);
    EXPECT_EQ(BarOf(food), (Bar{1, 8, 3, 50}));
    EXPECT_TRUE(food.CheckLevelIsShowRewardIcon(2));
    // Levels count from 1 here, unlike the row index: with one level unlocked, level 1 is open and
    // level 2 is still locked.
    EXPECT_FALSE(food.CheckDogFoodLevelIsLock(1));
    EXPECT_TRUE(food.CheckDogFoodLevelIsLock(2));
}

TEST_F(DogFood, LeavingThatDealInsteadDropsItsFood) {
    Store(0, 3, 0, nullptr, 3);
    TobrinFoodDataController food;
    NewDeal(food);
    for (int i = 0; i < 3; ++i) food.AddCurrCardGameDogFoodNumber(1);
    food.ResetCurrCardGameDogFoodNumber();  // the lost-food dialog's OK
    EXPECT_FALSE(food.CheckIsShowUIQuitCardGameLostDogFoodPanel());
    NewDeal(food);
    EXPECT_EQ(food.GetPlayerDogFoodNumber(), 3);
    EXPECT_EQ(BarOf(food), (Bar{3, 5, 0, 1}));
}

TEST_F(DogFood, CrossingsWinsAndTheEndOfTheTable) {
    struct Case {
        const char* name;
        int banked, level;
        const char* claims;
        std::vector<int> cards;  // food added card by card in one deal
        bool win;
        // after the cards
        int tempLv;
        // Without a win this is the bar right after the last card; with a win it is the bar of the
        // following deal.
        Bar bar;
        // after the win (when there is one) and the reset of the deal food
        int banked_, level_;
        // Unlocking the last row clears the flags for the new cycle, so {0, 0} is also what a
        // fully paid table leaves.
        std::vector<int32_t> claims_;
        // The wand arrives as a prize message while coins go straight to the stored balance, so a
        // win that pays both expects 1 and 50.
        int prizeMessages, coins;
    };
    // A deal crosses at most one level: cards of 5, 8 and 7 leave 0, 8 and then 15 of 8. A win
    // unlocks at most one: 14 less 5 leaves 9 banked, although the next row needs 8. Banked 9 on
    // level 1 needs no card: 9 less 8 leaves 1, the level returns to 0 and 50 coins are paid. On
    // the last row, 7 plus 2 with no flag set pays the wand of level 1 as well as the coins.
    const Case cases[] = {
        {"exactly the requirement crosses", 4, 0, "0,0", {1}, false, 1, {0, 8, 3, 50}, 4, 0, {0, 0}, 0, 0},
        {"one crossing per deal: later food runs past the maximum",
         0,
         0,
         "0,0",
         {5, 8, 7},
         false,
         1,
         {15, 8, 3, 50},
         0,
         0,
         {0, 0},
         0,
         0},
        {"a win covering two levels unlocks one",
         0,
         0,
         "0,0",
         {14},
         true,
         1,
         {9, 8, 3, 50},
         9,
         1,
         {1, 0},
         1,
         0},
        {"a win without food still tests the banked food",
         9,
         1,
         "1,0",
         {},
         true,
         1,
         {1, 5, 0, 1},
         1,
         0,
         {0, 0},
         0,
         50},
        {"the coin level credits coins only", 2, 1, "1,0", {6}, true, 0, {0, 5, 0, 1}, 0, 0, {0, 0}, 0, 50},
        {"the last row pays every unclaimed prize, then a new cycle",
         7,
         1,
         "0,0",
         {2},
         true,
         0,
         {1, 5, 0, 1},
         1,
         0,
         {0, 0},
         1,
         50},
        {"a crossing on the last row shows the first row",
         7,
         1,
         "1,0",
         {1},
         false,
         0,
         {0, 5, 0, 1},
         7,
         1,
         {1, 0},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store and coins add up in it, so the previous balance has to go.
        QVPlayerPrefs::DeleteKey(PrefsKey::Coin);
        Store(0, c.banked, c.level, c.claims, 0);
        pettest::PrizeMessages prizes;
        TobrinFoodDataController food;
        NewDeal(food);
        for (int n : c.cards) food.AddCurrCardGameDogFoodNumber(n);
        EXPECT_EQ(food.GetDogFoodTempLv(), c.tempLv);
        if (c.win) {
            food.AddPlayerDogFoodNumber();
            food.ResetCurrCardGameDogFoodNumber();
        } else {
            // Read before the reset, which takes the deal's food out of the bar.
            EXPECT_EQ(BarOf(food), c.bar);
            food.ResetCurrCardGameDogFoodNumber();
        }
        if (c.win) {
            NewDeal(food);
            EXPECT_EQ(BarOf(food), c.bar) << "the next deal's bar";
        }
        EXPECT_EQ(food.GetPlayerDogFoodNumber(), c.banked_);
        EXPECT_EQ(food.GetDogFoodUnlockLv(), c.level_);
        EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), c.claims_);
        EXPECT_EQ(static_cast<int>(prizes.got.size()), c.prizeMessages);
        EXPECT_EQ(Coins(), c.coins);
    }
}

TEST_F(DogFood, AfterAWinCoveringTwoLevelsTheFirstFoodCardCrossesAtOnce) {
    Store(0, 9, 1, "1,0", 9);
    TobrinFoodDataController food;
    NewDeal(food);
    EXPECT_EQ(BarOf(food), (Bar{9, 8, 3, 50}));
    // 9 plus 1 is 10; the last row takes 8, 2 remain and the temporary level wraps to 0. The 9
    // alone did not cross, as the bar is tested when a card is added.
    food.AddCurrCardGameDogFoodNumber(1);
    EXPECT_EQ(food.GetDogFoodTempLv(), 0);
    EXPECT_EQ(BarOf(food), (Bar{2, 5, 0, 1}));
}

// A stored list shorter than the table once left the last levels without a flag to set: they paid again at
// every later unlock.
TEST_F(DogFood, AShortStoredClaimedListPaysEachPrizeOnce) {
    Store(0, 13, 0, "", 13);
    pettest::PrizeMessages prizes;
    TobrinFoodDataController food;
    EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), (std::vector<int32_t>{0, 0}));
    // There is no deal food: the banked 13 pays 5 for level 1 and keeps 8.
    Win(food);
    EXPECT_EQ(food.GetDogFoodUnlockLv(), 1);
    // The remaining 8 meets the last row exactly and pays its coins. The flag set by the first win
    // keeps the wand from being paid again here.
    Win(food);
    EXPECT_EQ(food.GetDogFoodUnlockLv(), 0);
    EXPECT_EQ(prizes.got.size(), 1u) << "the wand of level 1 once";
    EXPECT_EQ(Coins(), 50);
}

TEST_F(DogFood, AResumedDealBringsItsFoodBackAgainstTheUnlockedLevel) {
    Store(6, 3, 0, "0,0", 3);
    TobrinFoodDataController food;
    EXPECT_TRUE(food.CheckIsShowUIQuitCardGameLostDogFoodPanel());
    // Loading adds the stored 6 to the banked 3 without testing for a crossing. The next card
    // makes 10, and the crossing takes 5 of it.
    EXPECT_EQ(food.GetDogFoodTempLv(), 0);
    EXPECT_EQ(BarOf(food), (Bar{9, 5, 0, 1})) << "more than the maximum until the next food card";
    food.AddCurrCardGameDogFoodNumber(1);
    EXPECT_EQ(BarOf(food), (Bar{5, 8, 3, 50}));
}

TEST_F(DogFood, RowLookupsGiveTheFirstRowPastTheEnd) {
    TobrinFoodDataController food;
    // Index lookups count rows from 0, level lookups from 1. An index outside the table, 2 or -1
    // here, gives the first row and not null.
    ASSERT_NE(food.GetLevelDogFoodIndexConfigData(2), nullptr);
    EXPECT_EQ(food.GetLevelDogFoodIndexConfigData(2)->lv, 1);
    EXPECT_EQ(food.GetLevelDogFoodIndexConfigData(1)->lv, 2);
    EXPECT_EQ(food.GetLevelDogFoodLevelConfigData(2)->lv, 2);
    EXPECT_EQ(food.GetLevelDogFoodIndexConfigData(-1)->lv, 1);
    EXPECT_FALSE(food.ChecDogFoodLevelIsGetReward(0));
    EXPECT_FALSE(food.CheckDogFoodIsGetReward(2));
    // With two rows the levels are 1 and 2; 3 and 0 are ignored and the list keeps its size.
    food.SetLevelGetReward(3);
    food.SetLevelGetReward(0);
    EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), (std::vector<int32_t>{0, 0}));
    food.SetLevelGetReward(2);
    EXPECT_TRUE(food.ChecDogFoodLevelIsGetReward(2));
}

TEST_F(DogFood, StoredValuesAreCheckedOnLoad) {
    struct Case {
        const char* name;
        int deal, banked, level;
        const char* claims;
        int total;
        int deal_, banked_, level_;
        std::vector<int32_t> claims_;
        int total_;
        size_t errors, warnings;
    };
    // A level outside the table resets level and claims together but keeps the food: 12 with
    // claims 1,1 becomes 0 with 0,0, while the banked 6 and the total 30 stay. One bad entry, the
    // x in 1,x, discards the whole list.
    const Case cases[] = {
        {"negative numbers read 0", -4, -1, 0, "0,1", -7, 0, 0, 0, {0, 1}, 0, 0, 0},
        {"level 12 on two rows starts a new cycle", 2, 6, 12, "1,1", 30, 2, 6, 0, {0, 0}, 30, 0, 1},
        {"a negative level starts a new cycle", 0, 1, -3, "1,0", 0, 0, 1, 0, {0, 0}, 0, 0, 1},
        {"an unreadable claimed list", 0, 0, 1, "1,x", 0, 0, 0, 1, {0, 0}, 0, 1, 0},
        {"a longer list stays", 0, 0, 1, "1,0,1", 0, 0, 0, 1, {1, 0, 1}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.deal, c.banked, c.level, c.claims, c.total);
        testsupport::LogCapture log;
        TobrinFoodDataController food;
        EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), c.deal_);
        EXPECT_EQ(food.GetPlayerDogFoodNumber(), c.banked_);
        EXPECT_EQ(food.GetDogFoodUnlockLv(), c.level_);
        EXPECT_EQ(food.GetDogFoodTempLv(), c.level_);
        EXPECT_EQ(food.GetDogFoodGetedRewardLvs(), c.claims_);
        EXPECT_EQ(food.GetPlayTotalGetedDogFoodNumber(), c.total_);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
        if (c.errors) {
            EXPECT_TRUE(log.Contains("TobrinFoodData_DogFoodGetedRewardLvs"));
        }
    }
}

TEST_F(DogFood, NumbersStopAtThe32BitLimits) {
    const int kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int deal, banked, total;
        int banked_, total_;
    };
    // The total turns to 0 once it would reach the limit: 7 on top of kMax - 7 gives 0, while 6
    // gives kMax - 1. Banked food is held at the limit instead, and then pays 5 for level 1, hence
    // kMax - 5.
    const Case cases[] = {
        {"a total reaching the limit is 0", 7, 0, kMax - 7, 2, 0},
        {"a total passing the limit is 0", 9, 0, kMax - 2, 4, 0},
        {"a total just below stays", 6, 0, kMax - 7, 1, kMax - 1},
        {"banked food stops at the limit", kMax, kMax, 0, kMax - 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.deal, c.banked, 0, "0,0", c.total);
        TobrinFoodDataController food;
        food.AddPlayerDogFoodNumber();
        EXPECT_EQ(food.GetPlayerDogFoodNumber(), c.banked_);
        EXPECT_EQ(food.GetPlayTotalGetedDogFoodNumber(), c.total_);
    }
    Store(kMax - 1, 0, 0, "0,0", 0);
    TobrinFoodDataController food;
    // kMax - 1 plus 5 would overflow, so the counter stops at kMax. The crossing takes its 5 from
    // the bar, not from the deal counter.
    food.AddCurrCardGameDogFoodNumber(5);
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), kMax);
    EXPECT_EQ(food.GetTempFoodNumber(), kMax - 5) << "the display level moved on";
}

TEST_F(DogFood, AMissingOrBadTableCountsFoodButNothingCrossesOrUnlocks) {
    for (const std::string& root : {pettest::Data("bad"), pettest::Data("none")}) {
        SCOPED_TRACE(root);
        UseTables(root);
        // 40 would cover both rows of a readable table, so it is the missing rows that prevent an
        // unlock below.
        Store(0, 40, 0, nullptr, 0);
        testsupport::LogCapture log;
        pettest::PrizeMessages prizes;
        TobrinFoodDataController food;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("ConfigData/DogFoodLevel/dogfoodlevelConfig"));
        EXPECT_EQ(food.GetDogFoodLevelConfigDataCount(), 0);
        EXPECT_EQ(food.GetLevelDogFoodIndexConfigData(0), nullptr);
        EXPECT_EQ(food.GetCurTempLevelDogFoodNumber(), 0);
        food.AddCurrCardGameDogFoodNumber(3);
        EXPECT_EQ(food.GetDogFoodTempLv(), 0);
        EXPECT_EQ(food.GetTempFoodNumber(), 43);
        food.AddPlayerDogFoodNumber();
        EXPECT_EQ(food.GetPlayerDogFoodNumber(), 43);
        EXPECT_EQ(food.GetDogFoodUnlockLv(), 0);
        EXPECT_TRUE(prizes.got.empty());
    }
}

}  // namespace
