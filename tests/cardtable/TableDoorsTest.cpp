#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/TableAnalytics.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/TableScreens.h"
#include "gamescene/TableDoors.h"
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

struct RecordingAnalytics final : Tervalo::TableAnalytics {
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogLevelStart(int, int, int) override { events.push_back("start"); }
    void LogLevelReplay(int, int, int) override { events.push_back("replay"); }
    void GameScorePlayLogEvent(int score) override { events.push_back("score " + std::to_string(score)); }
    void GameScorePlayLogEventReset() override { events.push_back("score reset"); }
    void FirstSixFramesStartLogEvent() override { events.push_back("first games"); }
    void Game1MoveCard() override { events.push_back("player move"); }
    std::vector<std::string> events;
};

// The table's requests upward go to these fakes instead of the game's services and screens.
class TableDoorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tervalo::MyGameAnalytics::ClearSent();
        table.emplace();
        Tervalo::TableScreens::Provide([this]() -> Tervalo::TableScreens& { return screens; });
        Tervalo::TableAnalytics::Provide([this]() -> Tervalo::TableAnalytics& { return analytics; });
    }
    void TearDown() override {
        table.reset();
        Tervalo::TableDoors::Install();
    }
    RecordingScreens screens;
    RecordingAnalytics analytics;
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
    table->Arrange({{0, {Clubs(13)}}, {1, {Hearts(13)}}, {14, {Spades(5)}, 1}});
    table->TouchStock();
    EXPECT_EQ(screens.retries, 1);
    EXPECT_EQ(Tervalo::UIRetry::shownCount, 0);
}

TEST_F(TableDoorsTest, TheScoreIsReportedThroughTheAnalyticsDoor) {
    table->Arrange({{0, {Clubs(1)}}, {1, {Hearts(2)}}});
    table->Move(C(Clubs(1)), P(7));
    table->Settle();
    EXPECT_NE(std::find(analytics.events.begin(), analytics.events.end(), "score 1100"),
              analytics.events.end())
        << "the ace's +100 on a fresh 1000";
    EXPECT_TRUE(Tervalo::MyGameAnalytics::Sent().empty()) << "nothing went round the door";
}
