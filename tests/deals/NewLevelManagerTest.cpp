/*
 * Checks how the packaged deals in Level/LevelData.json become lists of card ids. The fixture
 * points the resource roots at a temporary directory, so a test writes its own file, or none,
 * before it first asks for the instance. The last test goes back to the packaged roots and checks
 * the real data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "deals/NewLevelManager.h"
#include "platform/res/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Tervalo::NewLevelManager;

TEST(NewLevelManagerCodes, TurnsTwoCharacterCodesIntoCardIds) {
    // The first character picks a block of 13 ids, and the blocks do not follow its numeric order:
    // 0 starts at 0, 2 at 13, 3 at 26 and 1 at 39. The second gives the place in the block: 1 is
    // 0, the digit 0 is 9, and J, Q, K are 10, 11, 12. So "20" is 13 + 9 = 22.
    struct Case {
        const char* code;
        int id;  // -1: skipped
    } cases[] = {
        {"01", 0},  {"0K", 12}, {"20", 22}, {"1K", 51}, {"21", 13},  {"31", 26}, {"3K", 38}, {"11", 39},
        {"0J", 10}, {"0Q", 11}, {"09", 8},  {"0", -1},  {"011", -1}, {"41", -1}, {"0A", -1}, {"", -1},
    };
    for (const auto& c : cases) {
        auto id = NewLevelManager::CardIdOfCode(c.code);
        EXPECT_EQ(id.value_or(-1), c.id) << c.code;
    }
}

class NewLevelManagerFile : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetRoots({root.path()});
        platform::Resources::ClearCache();
    }
    // Runs before the members are destroyed, so the roots no longer name the temporary directory
    // when root goes.
    void TearDown() override {
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
        platform::Resources::ClearCache();
    }
    void WriteLevelData(const std::string& text) {
        std::filesystem::create_directories(root.path() / "Level");
        std::ofstream(root.path() / "Level" / "LevelData.json") << text;
    }
    testsupport::WorldFixtureGuard world;
    testsupport::TempDir root;
};

TEST_F(NewLevelManagerFile, KeepsEachDealInReverseFileOrderAndSkipsBadCodes) {
    // Ids 5, 9, 40 are the codes 06, 00, 12.
    WriteLevelData(R"({"levelDate":[{"seed":3,"seedStrArr":["06","0","0A","00","0","41","12"]},
                                    {"seedStrArr":["1K"]},{"seed":1}]})");
    // The capture must exist before Instance is called, because the length line is logged during
    // that call.
    testsupport::LogCapture log;
    auto& m = NewLevelManager::Instance();
    EXPECT_TRUE(log.Contains("  levelData.Length=== 3"));
    // Deals are found by their position in the array, not by their seed: the first has seed 3 but
    // answers to 0. A deal without codes gives an empty list, which differs from the nullopt of an
    // unknown position.
    EXPECT_EQ(m.GetCardIds(0), (std::vector<int>{40, 9, 5}));
    EXPECT_EQ(m.GetCardIds(1), (std::vector<int>{51}));
    EXPECT_EQ(m.GetCardIds(2), (std::vector<int>{}));
    EXPECT_EQ(m.GetCardIds(3), std::nullopt);
    EXPECT_TRUE(log.Contains("===GetCardIds=3==null"));
    EXPECT_EQ(m.preLevel, nullptr);
}

TEST_F(NewLevelManagerFile, WithoutTheFileHoldsNothing) {
    testsupport::LogCapture log;
    auto& m = NewLevelManager::Instance();
    EXPECT_TRUE(m.levelDateDic().empty());
    for (int id : {0, 1, -1}) {
        EXPECT_EQ(m.GetCardIds(id), std::nullopt);
        EXPECT_TRUE(log.Contains("===GetCardIds=" + std::to_string(id) + "==null"));
    }
    // One error for each failed lookup; the absent file adds none of its own.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
}

TEST_F(NewLevelManagerFile, ADamagedFileIsAnErrorLineAndNoDeals) {
    WriteLevelData(R"({"levelDate":[{"seedStrArr":["01")");
    testsupport::LogCapture log;
    auto& m = NewLevelManager::Instance();
    EXPECT_TRUE(m.levelDateDic().empty());
    EXPECT_TRUE(log.Contains("Level/LevelData unreadable"));
}

TEST(NewLevelManagerShipped, EveryPackagedDealIsAFullDeck) {
    testsupport::WorldFixtureGuard world;
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    platform::Resources::ClearCache();
    auto& m = NewLevelManager::Instance();
    // With no deals the loop would check nothing and the test would pass.
    ASSERT_FALSE(m.levelDateDic().empty());
    for (const auto& [n, ids] : m.levelDateDic()) {
        // 52 distinct whole numbers with lowest 0 and highest 51 can only be each id once. A
        // skipped code would show as a size below 52.
        std::set<int> distinct(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 52u) << n;
        EXPECT_EQ(distinct.size(), 52u) << n;
        EXPECT_EQ(*distinct.begin(), 0);
        EXPECT_EQ(*distinct.rbegin(), 51);
    }
}
