/*
 * Checks the pet data manager as a whole: its defaults, the prize allowances per day and per deal,
 * the count of won deals, and what a save, a flush or a restart leaves in the store. Most tests
 * put values into the preferences first and call Pet() afterwards, because the manager loads when
 * it is created. Restart() and platform::World::Reset() make the next Pet() load again, so the
 * manager is fetched anew after them. The last tests cover an unlock that has to reach the disk at
 * once, a store that refuses to write, and unreadable tables.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/DogGameDataManager.h"
#include "profile/PetFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using namespace std::chrono;
using QVSdk::QVPlayerPrefs;

namespace {
class PetData : public pettest::PetFixture {
protected:
    static DogGameDataManager& Pet() { return DogGameDataManager::Instance(); }
    // A null date leaves the stored date untouched, so a case that wants none has to delete the
    // key first.
    static void StoreAllowance(int perDay, const char* date) {
        QVPlayerPrefs::SetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber, perDay);
        if (date)
            QVPlayerPrefs::SetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate, date);
    }
};

TEST_F(PetData, AFirstStartHasTheDefaults) {
    // Nothing is stored yet, so these are the manager's own defaults. The two flags for the task
    // unlock and the play guide start true, the history and continue flags false.
    auto& pet = Pet();
    EXPECT_EQ(pet.GetOndDayGameTriggerDogGetPropertyNumber(), 3);
    EXPECT_EQ(pet.GetOneCardGameTriggerDogGetPropertyNumber(), 3);
    EXPECT_EQ(pet.GetGameCompleteTime(), 0);
    EXPECT_FALSE(pet.GetDailyIsGetReward_History());
    EXPECT_FALSE(pet.GetMissionPanelIsGetReward_History());
    EXPECT_FALSE(pet.GetIsShowUIContinueTheGame());
    EXPECT_FALSE(pet.GetIsContinueClassicGame());
    EXPECT_TRUE(pet.GetIsShowUIEveryTaskUnLock());
    EXPECT_TRUE(pet.GetIsShowPlayGameGuid());
    EXPECT_EQ(pet.LoadDailyDiffculty(), 1);
    EXPECT_EQ(pet.gamePropertyData.MagicNumber, 2);
    EXPECT_EQ(pet.tobrinFoodDataController.GetDogFoodLevelConfigDataCount(), 2);
    EXPECT_EQ(pet.tobrinSettingDataController.cardStyleStates.size(), 9u);
}

TEST_F(PetData, TheDayAllowanceFollowsItsStoredDate) {
    struct Case {
        const char* name;
        int stored;
        const char* date;  // nullptr: none stored
        int perDay;
    };
    // A missing, empty or earlier date gives the full 3. The same day or a later one keeps the
    // stored count, and so does text that is no valid date and time: yesterday with hour 25 does
    // not parse, so its 1 stays although the day has passed. The count itself is held between 0
    // and 3, so 5 reads 3 and -2 reads 0.
    const Case cases[] = {
        {"no date", 1, nullptr, 3},
        {"empty date", 1, "", 3},
        {"yesterday", 1, "01/04/2026", 3},
        {"a year ago today", 1, "01/05/2025", 3},
        {"today", 1, "01/05/2026", 1},
        {"today with one digit for month and day", 1, "1/5/2026", 1},
        {"today in the original's form", 2, "1/5/2026 3:05:09 PM", 2},
        {"a later day (the clock turned back) keeps the count", 1, "01/06/2026", 1},
        {"today with a time", 1, "01/05/2026 00:00:00", 1},
        {"today with a twelve-hour time", 2, "01/05/2026 12:00:00 AM", 2},
        {"a date that does not parse keeps the count", 1, "2026-01-05", 1},
        {"a time that does not parse", 1, "01/04/2026 25:00", 1},
        {"a day that does not exist", 2, "02/30/2026", 2},
        {"an allowance of 5 reads 3", 5, "01/05/2026", 3},
        {"a negative allowance reads 0", -2, "01/05/2026", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the manager of the previous case, so that Pet() below loads this one's values.
        platform::World::Reset();
        QVPlayerPrefs::DeleteKey(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate);
        StoreAllowance(c.stored, c.date);
        EXPECT_EQ(Pet().GetOndDayGameTriggerDogGetPropertyNumber(), c.perDay);
        // A new deal reloads it by the same rule.
        Pet().ResetOneCardGameTriggerDogGetPropertyNumber();
        EXPECT_EQ(Pet().GetOndDayGameTriggerDogGetPropertyNumber(), c.perDay);
    }
}

TEST_F(PetData, AResumedDealTakesItsAllowanceOnlyOnTheDayItWasStored) {
    struct Case {
        const char* name;
        int stored;
        const char* date;
        int perDeal;
    };
    // The deal's allowance has no date of its own and uses the day's: an earlier or missing date
    // gives 3, a date that does not parse keeps the stored 2, and a stored 7 is cut to 3.
    const Case cases[] = {
        {"same day", 1, "01/05/2026", 1},
        {"a later day", 1, "01/02/2026", 3},
        {"no date", 1, nullptr, 3},
        {"a date that does not parse", 2, "5 Jan 2026", 2},
        {"stored 7 reads 3", 7, "01/05/2026", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVPlayerPrefs::DeleteKey(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate);
        QVPlayerPrefs::SetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber, c.stored);
        if (c.date)
            QVPlayerPrefs::SetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate,
                                     c.date);
        // The stored deal allowance is read by this call; creating the manager starts with 3
        // whatever is stored.
        Pet().ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber();
        EXPECT_EQ(Pet().GetOneCardGameTriggerDogGetPropertyNumber(), c.perDeal);
    }
}

TEST_F(PetData, SpendingADayPrizeStoresBothAllowancesAndToday) {
    auto& pet = Pet();
    // Takes one from the deal's allowance, 3 to 2, without writing it.
    pet.ReduceTriggerDogGetPropertyNumber();
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber))
        << "memory only";
    // Takes one from the day's allowance and writes both numbers with the date, so the 2 left by
    // the call above is stored here too.
    pet.ReduceOndDayGameTriggerDogGetPropertyNumber();
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_OneCardGameTriggerDogGetPropertyNumber), 2);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber), 2);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate),
              "01/05/2026");
    // The next morning the day's allowance is whole again.
    platform::LocalClock::Advance(std::chrono::hours(24));
    // The stored date is now in the past, so the stored 2 is passed over and 3 applies.
    pet.ResetOneCardGameTriggerDogGetPropertyNumber();
    EXPECT_EQ(pet.GetOndDayGameTriggerDogGetPropertyNumber(), 3);
    EXPECT_EQ(pet.GetOneCardGameTriggerDogGetPropertyNumber(), 3);
}

// The day's allowance belongs to the day it was counted: past midnight it reads whole, a save then keeps the
// evening's count under the evening's date, and the first spend of the new day is dated the new day.
TEST_F(PetData, TheDayAllowanceAcrossMidnight) {
    struct Case {
        const char* name;
        int spendAfter;
        bool restart;
        int perDay;
        // What the store holds at the end, which can differ from perDay: after a mere save it is
        // still the evening's 1 under the evening's date, while the getter gives 3.
        const char* storedDate;
        int storedCount;
    };
    const Case cases[] = {
        {"a save after midnight", 0, false, 3, "01/05/2026", 1},
        {"a save after midnight, then a restart", 0, true, 3, "01/05/2026", 1},
        {"a spend after midnight", 1, false, 2, "01/06/2026", 2},
        {"two spends after midnight, then a restart", 2, true, 1, "01/06/2026", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before Pet() creates the manager, so that the load and both spends fall on the
        // evening.
        platform::LocalClock::Set(local_days{2026y / January / 5} + 23h);
        StoreAllowance(3, "01/05/2026");
        auto& pet = Pet();
        pet.ReduceOndDayGameTriggerDogGetPropertyNumber();
        pet.ReduceOndDayGameTriggerDogGetPropertyNumber();
        EXPECT_EQ(pet.GetOndDayGameTriggerDogGetPropertyNumber(), 1);
        platform::LocalClock::Set(local_days{2026y / January / 6} + 30min);
        // Nothing was reloaded: the getter itself compares the day of the count with the clock.
        EXPECT_EQ(pet.GetOndDayGameTriggerDogGetPropertyNumber(), 3) << "a new day";
        // The first spend of the new day starts from 3 and not from the evening's 1, so one spend
        // leaves 2 and two leave 1.
        for (int i = 0; i < c.spendAfter; ++i) pet.ReduceOndDayGameTriggerDogGetPropertyNumber();
        // If this save put the new day's date on the evening's 1, a restart would read that 1 as
        // the new day's allowance.
        pet.FlushSave(false);
        if (c.restart) Restart();
        EXPECT_EQ(Pet().GetOndDayGameTriggerDogGetPropertyNumber(), c.perDay);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumberSaveDate),
                  c.storedDate);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber),
                  c.storedCount);
        // Puts the clock back so that the next case's Restart() does not run on the following day.
        platform::LocalClock::Set(local_days{2026y / January / 5} + 10h);
    }
}

TEST_F(PetData, WonDealsCountUpAndTurnTo100AtTheTop) {
    const int kMax = std::numeric_limits<int32_t>::max();
    // A negative count is taken as 0 before the win is added, so -9 gives 1. A count that would
    // reach kMax becomes 100 instead: kMax - 2 still steps to kMax - 1, and the win after that
    // gives 100.
    for (const auto& [stored, next] : std::vector<std::pair<int, int>>{
             {5, 6}, {0, 1}, {-9, 1}, {kMax - 2, kMax - 1}, {kMax - 1, 100}, {kMax, 100}}) {
        SCOPED_TRACE(stored);
        platform::World::Reset();
        QVPlayerPrefs::SetInt(PrefsKey::GameData_GameCompleteTime, stored);
        Pet().AddGameComplete();
        EXPECT_EQ(Pet().GetGameCompleteTime(), next);
    }
}

TEST_F(PetData, TheSaveDropsTheDealsFoodOnlyWhenAsked) {
    auto& food = Pet().tobrinFoodDataController;
    food.AddCurrCardGameDogFoodNumber(2);
    Pet().Save(false);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber), 2);
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 2);
    // With true the deal's food is cleared both in memory and in the store; with false the 2 was
    // written and kept.
    Pet().Save(true);
    // The default of -1 tells a written 0 from a removed key.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber, -1), 0);
    EXPECT_EQ(food.GetCurrCardGameDogFoodNumber(), 0);
    EXPECT_EQ(Pet().saveCount, 2);
}

TEST_F(PetData, SaveFlushAndRestartGiveBackEveryValue) {
    auto& pet = Pet();
    pet.gamePropertyData.AddHint(3);
    // Both states differ from the normal 2 and do go into the saved text, so it is the load that
    // turns them back to 2.
    pet.SetHintPropertyState(0);
    pet.SetMagicPropertyState(1);
    pet.tobrinFoodDataController.AddCurrCardGameDogFoodNumber(4);
    pet.tobrinSettingDataController.cardStyleStates[5] = 1;
    // Changes memory only; the 2 read back after the restart comes from pet.Save(false).
    pet.ReduceTriggerDogGetPropertyNumber();
    pet.AddGameComplete();
    pet.SetDailyIsGetReward_History(true);
    pet.SetMissionPanelIsGetReward_History(true);
    pet.SetIsShowUIContinueTheGame(true);
    pet.SetIsContinueClassicGame(true);
    pet.SetIsShowUIEveryTaskUnLock();
    pet.SetIsShowPlayGameGuid(false);
    pet.SavaDailyDiffculty(3);
    pet.Save(false);
    // Compared as text, so the order of the members counts as well. HintNumber is the starting 10
    // plus the 3 added.
    EXPECT_EQ(
        QVPlayerPrefs::GetString(PrefsKey::GameData_GamePropertyData),
        R"({"MagicPropertyState":1,"HintPropertyState":0,"UndoPropertyState":2,"HintNumber":13,"MagicNumber":2,)"
        R"("UndoNumber":10,"TotalGetMagic":0,"TotalGetHint":3,"TotalGetCancel":0,"TotalUseMagic":0,)"
        R"("TotalUseHint":0,"TotalUseCancel":0})");
    // The manager's save sets the values in the preferences; this call writes the preferences out
    // before the restart.
    QVPlayerPrefs::Save();
    Restart();

    auto& again = Pet();
    EXPECT_EQ(again.gamePropertyData.HintNumber, 13);
    EXPECT_EQ(again.gamePropertyData.TotalGetHint, 3);
    EXPECT_EQ(again.gamePropertyData.HintPropertyState, 2) << "states never survive a restart";
    EXPECT_EQ(again.gamePropertyData.MagicPropertyState, 2);
    EXPECT_EQ(again.tobrinFoodDataController.GetCurrCardGameDogFoodNumber(), 4);
    EXPECT_EQ(again.tobrinSettingDataController.GetCardStyleState(5), 1);
    EXPECT_EQ(again.GetOneCardGameTriggerDogGetPropertyNumber(), 3) << "until the deal is resumed";
    again.ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber();
    EXPECT_EQ(again.GetOneCardGameTriggerDogGetPropertyNumber(), 2);
    EXPECT_EQ(again.GetOndDayGameTriggerDogGetPropertyNumber(), 3);
    EXPECT_EQ(again.GetGameCompleteTime(), 1);
    EXPECT_TRUE(again.GetDailyIsGetReward_History());
    EXPECT_TRUE(again.GetMissionPanelIsGetReward_History());
    EXPECT_TRUE(again.GetIsShowUIContinueTheGame());
    EXPECT_TRUE(again.GetIsContinueClassicGame());
    EXPECT_FALSE(again.GetIsShowUIEveryTaskUnLock()) << "shown for good";
    EXPECT_FALSE(again.GetIsShowPlayGameGuid());
    EXPECT_EQ(again.LoadDailyDiffculty(), 3);
    again.SetNormalDealPropertyState();
    EXPECT_EQ(again.gamePropertyData.UndoPropertyState, 2);
}

// A level unlocked at a win pays its prize and saves the claim with it, so a crash before the next save
// point neither loses the prize nor pays it twice.
TEST_F(PetData, AnUnlockPutsPrizeAndClaimOnDiskTogether) {
    struct Case {
        const char* name;
        int banked, level;
        const char* claims;
        // A new player has 2 magic, so the wand case ends at 3 and the coin case stays at 2.
        int magic, coins;
        std::vector<int32_t> claims_;
    };
    const Case cases[] = {
        {"a wand through the prize message", 5, 0, "0,0", 3, 0, {1, 0}},
        {"coins", 8, 1, "1,0", 2, 50, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PrefStore::Instance().DeleteAll();
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, c.banked);
        QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, c.level);
        QVPlayerPrefs::SetString(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs, c.claims);
        // Written out so that the starting values survive the Restart() below.
        QVPlayerPrefs::Save();
        Restart();
        {
            // The wand reaches the inventory through the prize message, so a receiver has to exist
            // while the win is counted. Its scope ends before the restart.
            pettest::PrizeMessages bar(true);
            Pet().tobrinFoodDataController.AddPlayerDogFoodNumber();
        }
        // No save is called between the win and this restart, so what is read below was written by
        // the unlock itself.
        Restart();
        EXPECT_EQ(Pet().gamePropertyData.MagicNumber, c.magic);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), c.coins);
        EXPECT_EQ(Pet().tobrinFoodDataController.GetDogFoodGetedRewardLvs(), c.claims_);
        // 5 food unlocks level 1; 8 on level 1 completes the last row, and the level goes back to
        // 0 with cleared claims. Both amounts meet the cost exactly, which leaves 0 banked.
        EXPECT_EQ(Pet().tobrinFoodDataController.GetDogFoodUnlockLv(), c.level == 0 ? 1 : 0);
        EXPECT_EQ(Pet().tobrinFoodDataController.GetPlayerDogFoodNumber(), 0);
    }
}

TEST_F(PetData, ARefusedFlushAfterAnUnlockIsOneErrorLineAndTheDataStaySet) {
    // A directory under the name of the store's temporary file makes the flush fail, while values
    // can still be set in memory.
    std::filesystem::create_directories(dir / "blocked" / "prefs.json.tmp");
    platform::PrefStore::Instance().Open(dir / "blocked" / "prefs.json");
    QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, 5);
    auto& food = Pet().tobrinFoodDataController;
    testsupport::LogCapture log;
    food.AddPlayerDogFoodNumber();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << "the store's line, once a run";
    EXPECT_EQ(food.GetDogFoodUnlockLv(), 1);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs), "1,0");
}

TEST_F(PetData, TheManagerIsCreatedOverBadTables) {
    // Has to come before Pet(), as the tables are read while the manager is created.
    UseTables(pettest::Data("bad"));
    testsupport::LogCapture log;
    auto& pet = Pet();
    EXPECT_EQ(pet.tobrinFoodDataController.GetDogFoodLevelConfigDataCount(), 0);
    EXPECT_TRUE(pet.tobrinSettingDataController.DogCardStyleUnlockCoinDatas.empty());
    // The two pet tables are bad and the folder holds none of the three daily tables: one line each.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 5u);
    // The deal's food is counted and saved even without table rows.
    pet.tobrinFoodDataController.AddCurrCardGameDogFoodNumber(3);
    pet.Save(false);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TobrinFoodData_CurrCardGameDogFoodNumber), 3);
}

}  // namespace
