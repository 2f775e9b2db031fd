/*
 * Drives a real card table and checks what passes between it and the rest of the game. Writes
 * through the scene controller and through the shared play state land in the same fields, and
 * those fields are back at their defaults once the table is destroyed. The fixture puts a counting
 * fake behind the screens door, so a stuck table's request can be seen without a scene, and it
 * empties the analytics log before it builds the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/TablePlayState.h"
#include "cardtable/TableScreens.h"
#include "gamescene/scene/TableDoors.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::TablePlayState;

namespace {

struct RecordingScreens final : Tervalo::TableScreens {
    void ShowRetry() override { ++retries; }
    int retries = 0;
};

// The table's requests for screens go to this fake instead of the game scene.
class TableDoorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tervalo::MyGameAnalytics::ClearSent();
        table.emplace();
        // The provider holds this fixture by pointer, so it must not be asked once the fixture is
        // gone; TearDown ends the table first and then installs the doors again.
        Tervalo::TableScreens::Provide([this]() -> Tervalo::TableScreens& { return screens; });
    }
    void TearDown() override {
        table.reset();
        Tervalo::TableDoors::Install();
    }
    RecordingScreens screens;
    std::optional<CardTableDriver> table;
};

}  // namespace

TEST(TablePlayStateTest, TheSceneControllersFieldsAreTheTablesOwnStateWhichGoesWithTheTable) {
    {
        CardTableDriver table;
        auto& state = TablePlayState::Current();
        EXPECT_EQ(state.gameController, table.controller);
        table.manager->isAutoComplete = true;
        table.manager->iChallenge = 3;
        state.isCardMoving = true;
        EXPECT_TRUE(state.isAutoComplete);
        EXPECT_EQ(state.iChallenge, 3);
        EXPECT_TRUE(table.manager->isCardMoving);
    }
    const auto& after = TablePlayState::Current();
    EXPECT_EQ(after.gameController, nullptr);
    EXPECT_FALSE(after.isCardMoving);
    EXPECT_FALSE(after.isAutoComplete);
    EXPECT_EQ(after.iChallenge, 1);
}

TEST_F(TableDoorsTest, TheStuckTableAsksItsScreensDoorAndNotTheSceneDirectly) {
    // A five fits on neither king, so touching the stock leaves nothing to play.
    table->Arrange({{0, {Clubs(13)}}, {1, {Hearts(13)}}, {14, {Spades(5)}, 1}});
    table->TouchStock();
    EXPECT_EQ(screens.retries, 1);
    EXPECT_EQ(Tervalo::UIRetry::shownCount, 0);
}

TEST_F(TableDoorsTest, TheTableReportsItsScoreMarksToTheAnalyticsItself) {
    table->Arrange({{0, {Clubs(1)}}, {1, {Hearts(2)}}});
    table->Move(C(Clubs(1)), P(7));
    table->Settle();
    const auto& sent = Tervalo::MyGameAnalytics::Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Score_1100"), sent.end())
        << "the ace's +100 on a fresh 1000";
}
