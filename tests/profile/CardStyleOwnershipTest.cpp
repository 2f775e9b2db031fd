/*
 * Checks which card styles TobrinSettingDataController reports as owned and how that list travels
 * between memory and the preference store. Price rows are read while the controller is built, but
 * the ownership list stays empty until Load, so the tests that read or set a style call Load
 * first. An accepted set changes the list, its stored JSON text and, through a flush, the disk.
 * The tests follow those steps with direct reads of QVPlayerPrefs, a restart and captured error
 * lines.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PetFixture.h"
#include "profile/PlayerAccount.h"
#include "profile/TobrinSettingDataController.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
class CardStyles : public pettest::PetFixture {};

TEST_F(CardStyles, LoadFillsUpToNineAndStyleZeroIsAlwaysOwned) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        std::vector<int32_t> states;
        bool errorLine;
    };
    const std::vector<int32_t> kDefault{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {"nothing stored", nullptr, kDefault, false},
        {"empty text", "", kDefault, false},
        {"two entries", "[1,1]", {1, 1, 0, 0, 0, 0, 0, 0, 0}, false},
        {"an empty list", "[]", kDefault, false},
        {"style 0 stored not owned", "[0,0,1]", {1, 0, 1, 0, 0, 0, 0, 0, 0}, false},
        {"twelve entries stay", "[1,0,0,0,0,0,0,0,0,1,0,1]", {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, false},
        {"not JSON", "1,1,0", kDefault, true},
        {"JSON null", "null", kDefault, true},
        {"not integers", R"([1,"yes"])", kDefault, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so the previous case's text has to go; otherwise "nothing
        // stored" would depend on the table's order.
        QVPlayerPrefs::DeleteKey(PrefsKey::TobrinSettingData_CardStyleUnlockState);
        if (c.stored) QVPlayerPrefs::SetString(PrefsKey::TobrinSettingData_CardStyleUnlockState, c.stored);
        testsupport::LogCapture log;
        TobrinSettingDataController styles;
        EXPECT_TRUE(styles.cardStyleStates.empty()) << "unset until Load";
        styles.Load();
        EXPECT_EQ(styles.cardStyleStates, c.states);
        // Missing or empty text and an empty list are normal starts and log nothing. Text that is
        // not a list of integers falls back to the same default but must log one line.
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.errorLine ? 1u : 0u);
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains("TobrinSettingData_CardStyleUnlockState"));
        }
    }
}

TEST_F(CardStyles, SaveWritesTheJsonListAndReadsOutsideTheListGiveZero) {
    TobrinSettingDataController styles;
    ASSERT_EQ(styles.DogCardStyleUnlockCoinDatas.size(), 2u);
    EXPECT_EQ(styles.DogCardStyleUnlockCoinDatas[1].iD, 1);
    EXPECT_EQ(styles.DogCardStyleUnlockCoinDatas[1].requireCoinNumber, 200);
    styles.Load();
    styles.Save();
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TobrinSettingData_CardStyleUnlockState),
              "[1,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(styles.GetCardStyleState(0), 1);
    EXPECT_EQ(styles.GetCardStyleState(-1), 0);
    // Nine entries have indexes 0 to 8, so 9 is the first one past the end.
    EXPECT_EQ(styles.GetCardStyleState(9), 0);
}

TEST_F(CardStyles, SettingOutsideTheListLogsTheLineAndChangesNothing) {
    TobrinSettingDataController styles;
    styles.Load();
    // Capture starts after Load, so the two counted lines can only come from the two setters
    // below.
    testsupport::LogCapture log;
    styles.SetCardStyleState(9, 1);
    styles.SetCardStyleState(-1, 1);
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.lines[0].text.ends_with(
        "TobrinSettingDataController.SetCardStyleState() Out of Rnage! index:9 cardStyleStates.Count:9"))
        << log.lines[0].text;
    EXPECT_TRUE(log.lines[1].text.ends_with("Out of Rnage! index:-1 cardStyleStates.Count:9"));
    EXPECT_EQ(styles.cardStyleStates, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Neither a rejected set nor Load's filling of the default list writes the key.
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::TobrinSettingData_CardStyleUnlockState));
}

// The shop takes the coins, then marks the style: both reach the disk with the style's flush.
TEST_F(CardStyles, APurchaseSurvivesARestartWithTheCoinsItTook) {
    QVPlayerPrefs::SaveInt(PrefsKey::Coin, 350);
    TobrinSettingDataController styles;
    styles.Load();
    PlayerAccount::Current().AddCoin(-styles.DogCardStyleUnlockCoinDatas[1].requireCoinNumber);
    // A price row's iD is one less than its style's index, because style 0 is owned without a
    // purchase. Row 1 has iD 1, so its 200 coins pay for style 2 and 350 coins become 150.
    styles.SetCardStyleState(styles.DogCardStyleUnlockCoinDatas[1].iD + 1, 1);
    Restart();
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 150);
    TobrinSettingDataController again;
    again.Load();
    EXPECT_EQ(again.GetCardStyleState(2), 1);
}

TEST_F(CardStyles, ARefusedFlushIsOneErrorLineAndTheStateStaysSet) {
    // A directory takes the name prefs.json.tmp, so no file can be written under it and the
    // store's flush fails.
    std::filesystem::create_directories(dir / "blocked" / "prefs.json.tmp");
    platform::PrefStore::Instance().Open(dir / "blocked" / "prefs.json");
    TobrinSettingDataController styles;
    styles.Load();
    testsupport::LogCapture log;
    styles.SetCardStyleState(3, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << "the store's line, once a run";
    EXPECT_EQ(styles.GetCardStyleState(3), 1);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TobrinSettingData_CardStyleUnlockState),
              "[1,0,0,1,0,0,0,0,0]");
}

TEST_F(CardStyles, ABadPriceTableIsOneErrorLineAndNoRows) {
    // The tables are switched before the controller exists because its constructor reads the price
    // rows; no Load is needed to get the error line.
    UseTables(pettest::Data("bad"));
    testsupport::LogCapture log;
    TobrinSettingDataController styles;
    EXPECT_TRUE(styles.DogCardStyleUnlockCoinDatas.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ConfigData/DogCardStyleData/DogCardStyleUnlockCoinData"));
}

}  // namespace
