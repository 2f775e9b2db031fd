/*
 * Checks the arithmetic and the reports of GameScore on objects built in the tests, apart from the
 * table's own score. Reset gives 1000 points with no moves, no time and no card counted yet, and
 * Init then sets score, moves and clock to chosen values. Changes go through AddScore,
 * AddScoreCard and ReduceScore, and the score does not fall below 0. Tests that name a card keep a
 * CardTableDriver alive, because the cards come from its table. The analytics marks are reset
 * through the shared LogEventManager, separately from the score.
 */
#include <gtest/gtest.h>

#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"

using Tervalo::GameScore;
using testsupport::CardTableDriver;

TEST(GameScoreTest, ChangesKeepTheScoreAtOrAboveZero) {
    struct Case {
        const char* name;
        int start;
        std::vector<int> changes;
        int expected;
    };
    // The floor is applied after each change, not to the sum: 3 less 5 gives 0, and 100 more gives
    // 100, where the plain sum would give 98.
    const Case cases[] = {
        {"a deal starts at 1000", 1000, {}, 1000}, {"a draw", 1000, {-5}, 995},
        {"a turn-back", 1000, {-10}, 990},         {"3 less 5 is 0, then +100", 3, {-5, 100}, 100},
        {"0 stays 0 on a turn-back", 0, {-10}, 0}, {"a time bonus", 1000, {1234}, 2234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScore s;
        s.Reset();
        s.Init(c.start, 0, 0);
        for (int d : c.changes) s.AddScore(d);
        EXPECT_EQ(s.GetScore(), c.expected);
    }
}

TEST(GameScoreTest, FoundationBonusOncePerCardAndUndoCountsAMove) {
    CardTableDriver table;
    GameScore s;
    s.Reset();
    auto* queen = CardTableDriver::CardAt(11);
    s.AddScoreCard(100, *queen);
    s.AddScore(-5);  // foundation -> tableau drop
    // The card has already earned its bonus, so this adds nothing: 1000 + 100 - 5 = 1095.
    s.AddScoreCard(100, *queen);
    EXPECT_EQ(s.GetScore(), 1095);
    s.AddStep();
    s.Undo();
    EXPECT_EQ(s.GetStep(), 2);
    EXPECT_EQ(s.GetScore(), 1095) << "an undo costs nothing in Klondike";
    s.Reset();
    s.AddScoreCard(100, *queen);
    EXPECT_EQ(s.GetScore(), 1100) << "a new deal counts the card again";
    EXPECT_EQ(s.GetStep(), 0);
    EXPECT_EQ(s.GetTime(), 0);
}

TEST(GameScoreTest, ScoreAnalyticsHearOfGainsOnlyOncePerMark) {
    Tervalo::TableDoors::Install();  // the score reports through the table's analytics door
    Tervalo::MyGameAnalytics::ClearSent();
    Tervalo::LogEventManager::Instance().GameScorePlayLogEventReset();
    GameScore s;
    s.Reset();
    s.AddScore(150);   // 1150: mark 1100
    s.AddScore(-100);  // penalties say nothing
    s.AddScore(60);    // 1110: mark 1100 again, already told
    s.AddScore(400);   // 1510: mark 1500
    EXPECT_EQ(Tervalo::MyGameAnalytics::Sent(), (std::vector<std::string>{"Score_1100", "Score_1500"}));
    Tervalo::LogEventManager::Instance().GameScorePlayLogEventReset();
    s.AddScore(1);
    EXPECT_EQ(Tervalo::MyGameAnalytics::Sent().back(), "Score_1500") << "marks start over at the next deal";
    Tervalo::MyGameAnalytics::ClearSent();
}

TEST(GameScoreTest, ClockTextAndStepBonus) {
    GameScore s;
    s.Reset();
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (const Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                         Case{3661, "01:01:01"}}) {
        s.Init(0, 0, c.seconds);
        EXPECT_EQ(s.TimeString(), c.text);
    }
    // 150 moves leave 50 and 250 leave 0, which fits 200 less the moves with a floor of 0.
    s.Init(0, 150, 0);
    EXPECT_EQ(s.GetStepExtraScore(), 50);
    s.Init(0, 250, 0);
    EXPECT_EQ(s.GetStepExtraScore(), 0);
    s.Init(10, 0, 0);
    s.ReduceScore(20);
    EXPECT_EQ(s.GetScore(), 0);
}

TEST(GameScoreTest, SaveDataRoundTrip) {
    CardTableDriver table;
    GameScore a;
    a.Reset();
    a.Init(1234, 17, 95);
    a.AddScoreCard(100, *CardTableDriver::CardAt(20));
    GameScore b;
    // b gets its state from the saved data alone: 1234 + 100 = 1334, and the earned card with it.
    b.LoadData(a.GetSaveData());
    EXPECT_EQ(b.GetScore(), 1334);
    EXPECT_EQ(b.GetStep(), 17);
    EXPECT_EQ(b.GetTime(), 95);
    EXPECT_TRUE(b.HasEarned(*CardTableDriver::CardAt(20)));
    EXPECT_FALSE(b.HasEarned(*CardTableDriver::CardAt(21)));
}
