/*
 * Checks which event names LogEventManager sends for counts, milestones, one-time events and play
 * time, by clearing the list MyGameAnalytics keeps, making a call and comparing the result. Two
 * kinds of memory decide the outcome: flags in QVPlayerPrefs, which outlive a run, and counters
 * held by the manager, which ResetForTests drops. Steps inside a test build on each other, so
 * their order matters. The last tests cover a run without the analytics service and the demand
 * that the play-time count places on the frame loop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/QVPlayerPrefs.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/LocalClock.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesFixture.h"

using namespace Tervalo;
using servicestest::Game;
using Names = std::vector<std::string>;

namespace {

class LogEventManagerTest : public servicestest::ServicesTest {
protected:
    static LogEventManager& Log() { return LogEventManager::Instance(); }
    // Clears the record first, so the result holds just the names sent by this one call, in order,
    // whatever earlier steps left behind. An empty list means the call sent nothing.
    static Names SentBy(const std::function<void()>& call) {
        MyGameAnalytics::ClearSent();
        call();
        return MyGameAnalytics::Sent();
    }
};

// Two rules are told apart here. Classic and daily starts round down to a table entry, so a 4th
// classic deal sends Classic_start_3, but past the last entry just the plain name goes out: 50
// gives Classic_start_50, 51 does not. The counts for all deals and for wins need an exact match,
// so 4 wins do not repeat Total_finish3 and 12 deals send nothing.
TEST_F(LogEventManagerTest, DealCountsSendTheHighestCountReachedWithinTheirTables) {
    struct Case {
        const char* what;
        std::function<void(int)> call;
        int count;
        Names sent;
    };
    const auto classic = [](int n) { Log().ClassicGamePlayLogEvent(n); };
    const auto daily1 = [](int n) { Log().OneCardDailyGamePlayLogEvent(n); };
    const auto daily3 = [](int n) { Log().ThreeCardDailyGamePlayLogEvent(n); };
    const auto total = [](int n) { Log().TotalGamePlayLogEvent(n); };
    const auto finish = [](int n) { Log().SendGameCompleteTimeLogEvent(n); };
    const Case cases[] = {
        {"classic", classic, 1, {"Classic_start", "Classic_start_1"}},
        {"classic", classic, 3, {"Classic_start", "Classic_start_3"}},
        {"classic", classic, 4, {"Classic_start", "Classic_start_3"}},
        {"classic", classic, 50, {"Classic_start", "Classic_start_50"}},
        {"classic", classic, 51, {"Classic_start"}},
        {"draw-one daily", daily1, 9, {"Challenge_daily1_start", "Challenge_daily1_start_8"}},
        {"draw-one daily", daily1, 11, {"Challenge_daily1_start"}},
        {"draw-three daily", daily3, 10, {"Challenge_daily3_start", "Challenge_daily3_start_10"}},
        {"all deals", total, 0, {}},
        {"all deals", total, 11, {"Total_start_11"}},
        {"all deals", total, 12, {}},
        {"wins", finish, 1, {"Total_finish", "Total_finish1"}},
        {"wins", finish, 3, {"Total_finish", "Total_finish3"}},
        {"wins", finish, 4, {"Total_finish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.count));
        EXPECT_EQ(SentBy([&] { c.call(c.count); }), c.sent);
    }
}

// Reaching 1600 in one step sends the seven milestones passed, 100 to 1500, not just the highest.
// 1700 lies below the next one, 2000, and so adds nothing.
TEST_F(LogEventManagerTest, CoinMilestonesAreSentOncePerInstallInAscendingOrder) {
    EXPECT_EQ(SentBy([] { Log().CoinLogEvent(90); }), Names{});
    EXPECT_EQ(SentBy([] { Log().CoinLogEvent(1600); }),
              (Names{"Coin_100", "Coin_200", "Coin_300", "Coin_500", "Coin_800", "Coin_1000", "Coin_1500"}));
    EXPECT_EQ(SentBy([] { Log().CoinLogEvent(1700); }), Names{});
    // The key is spelled out instead of built with OnceKey, so a change of the key format shows up
    // here. With another format, flags already stored would not be found and old milestones would
    // go out again.
    EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool("TobrinLogEvent_Coin_100_Key"));
    Log().ResetForTests();  // a new run keeps the install's flags
    EXPECT_EQ(SentBy([] { Log().CoinLogEvent(2000); }), Names{"Coin_2000"});
}

TEST_F(LogEventManagerTest, OncePerInstallEventsUseTheirOwnFlags) {
    struct Case {
        std::function<void()> call;
        const char* event;
    };
    const Case cases[] = {
        {[] { Log().First_open(); }, "First_open"},
        {[] { Log().First_home_load(); }, "First_home_load"},
        {[] { Log().First_home_Play(); }, "First_home_Play"},
        {[] { Log().First_classic_load(); }, "First_classic_load"},
        {[] { Log().First_finish(); }, "First_finish"},
    };
    // Nothing is reset between the cases. If two events shared a flag, the earlier case would have
    // set it and the later one's first call would come back empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(SentBy(c.call), Names{c.event});
        EXPECT_EQ(SentBy(c.call), Names{});
        EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool(LogEventManager::OnceKey(c.event)));
    }
    EXPECT_EQ(LogEventManager::OnceKey("First_open"), "TobrinLogEvent_First_open_Key");
    EXPECT_EQ(SentBy([] { Log().Last_card(); }), (Names{"Last_card", "First_Game_last_card"}));
    EXPECT_EQ(SentBy([] { Log().Last_card(); }), Names{"Last_card"});
}

// The lambdas read Game().playTime when they run, not when the table is built, so the value the
// loop sets just before a call is the deal number the method sees.
TEST_F(LogEventManagerTest, FirstGameEventsGoOnlyDuringTheFirstDeal) {
    struct Case {
        std::function<void()> call;
        const char* event;
    };
    const Case cases[] = {
        {[] { Log().Game1_classic_task(Game().playTime); }, "Game1_classic_task"},
        {[] { Log().Game1_classic_settlement(Game().playTime); }, "Game1_classic_settlement"},
        {[] { Log().Game1_classic_settlement_continue(Game().playTime); },
         "Game1_classic_settlement_continue"},
        {[] { Log().Game1_classic_settlement_return(Game().playTime); }, "Game1_classic_settlement_return"},
        {[] { Log().Game1_classic_score_1100(Game().playTime); }, "Game1_classic_score_1100"},
        {[] { Log().Game1_classic_pause(Game().playTime); }, "Game1_classic_pause"},
        {[] { Log().Game1_classic_props_hint(Game().playTime); }, "Game1_classic_props_hint"},
        {[] { Log().Game1_classic_props_cancel(Game().playTime); }, "Game1_classic_props_cancel"},
        {[] { Log().Game1_classic_advertise_magic(Game().playTime); }, "Game1_classic_advertise_magic"},
        {[] { Log().Game1_classic_advertise_hint(Game().playTime); }, "Game1_classic_advertise_hint"},
        {[] { Log().Game1_classic_quit(Game().playTime); }, "Game1_classic_quit"},
        {[] { Log().Game1_classic_return(Game().playTime); }, "Game1_classic_return"},
        {[] { Log().Game1_classic_newgame(Game().playTime); }, "Game1_classic_newgame"},
        {[] { Log().Game1_classic_set(Game().playTime); }, "Game1_classic_set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // 0 and 2 are the neighbours of the accepted value 1, so a condition such as "at most 1"
        // or "at least 1" would fail here.
        for (int deals : {0, 2}) {
            Game().playTime = deals;
            EXPECT_EQ(SentBy(c.call), Names{});
        }
        Game().playTime = 1;
        EXPECT_EQ(SentBy(c.call), Names{c.event});
        EXPECT_EQ(SentBy(c.call), Names{c.event}) << "each time in the first deal";
    }
    Game().playTime = 1;
    // These names carry a running number kept between calls. Five calls in the first deal use up
    // the numbers 1 to 3, and the last two send nothing.
    EXPECT_EQ(SentBy([] {
                  for (int i = 0; i < 5; ++i) Log().Game1_classic_props(Game().playTime);
              }),
              (Names{"Game1_classic_props1", "Game1_classic_props2", "Game1_classic_props3"}));
}

TEST_F(LogEventManagerTest, GameNumbersAtAWinFollowTheClassicCountUpToForty) {
    const std::pair<int, Names> cases[] = {
        {1, {}},
        {2, {"Second_game_finish"}},
        {4, {"Forth_game_finish"}},
        {9, {"Ninth_game_finish"}},
        {10, {"Game_finish_10"}},
        {40, {"Game_finish_40"}},
        {41, {}},
    };
    for (const auto& [count, sent] : cases) {
        SCOPED_TRACE(count);
        Game().classicPlayTime = count;
        EXPECT_EQ(SentBy([] { Log().FirstSixFramesEndLogEvent(Game().classicPlayTime); }), sent);
    }
}

TEST_F(LogEventManagerTest, PlayTimeMarksAreCheckedOnceAMinuteAndStartOverOnANewDay) {
    // Stepping the clock first gives each update a new frame's time to add. 60 rounds make one
    // second of play.
    auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) {
            testsupport::StepFrames(1);
            Log().UpdateGameTime();
        }
    };
    // 4 min 59 s of play: four checks, no mark.
    EXPECT_EQ(SentBy([&] { run(299 * 60); }), Names{});
    // The check at 5 min sends the mark.
    EXPECT_EQ(SentBy([&] { run(61 * 60); }), Names{"GameTime_5"});
    // 299, 61 and 210 seconds add up to 570 s, or 9.5 min, so the check at 9 min has passed and
    // the one at 10 min has not.
    EXPECT_EQ(SentBy([&] { run(210 * 60); }), Names{}) << "the next mark is 10 min";
    // Past midnight the first check only starts the day over; the new day's marks come as it counts again.
    platform::LocalClock::Advance(std::chrono::hours{14});
    // These 60 s take the total from 570 to 630 s and so cover the check at 600 s. On the same day
    // that check would have sent GameTime_10; the new date makes it restart the count instead.
    EXPECT_EQ(SentBy([&] { run(60 * 60); }), Names{});
    // With the count restarted at 600 s, the 5 min mark falls at 900 s, inside this stretch from
    // 630 to 990 s.
    EXPECT_EQ(SentBy([&] { run(6 * 60 * 60); }), Names{"GameTime_5"});
}

}  // namespace

namespace {

// Activity points send the unsent marks they pass, while a prop count sends one name at most, so 7
// hints give get_hint6 alone. The second argument of the prop calls picks the name: 0 for magic, 1
// for hint, 2 for cancel, and 3 matches none.
TEST_F(LogEventManagerTest, MilestonePropGameNumberAndFirstDealEdgesInOrder) {
    struct Case {
        const char* what;
        std::function<void()> call;
        Names sent;
    };
    // In order: a case may rely on the flags and counters the ones before it left.
    const Case cases[] = {
        {"daily activity 75",
         [] { Log().Task_daily_activity_(75); },
         {"Task_daily_activity_40", "Task_daily_activity_70"}},
        {"daily activity 75 again", [] { Log().Task_daily_activity_(75); }, {}},
        {"the day's record reloaded, then 40",
         [] {
             // Forgets the daily marks already sent. Without it the 40 would stay silent, because
             // the first case sent it.
             Log().ResetTask_dailyLogEventTag();
             Log().Task_daily_activity_(40);
         },
         {"Task_daily_activity_40"}},
        {"weekly activity 250", [] { Log().Task_daily_weekly_(250); }, {"Task_daily_weekly_200"}},
        {"the 5th hint got", [] { Log().PropertyLogEvent(5, 1); }, {}},
        {"the 7th hint got", [] { Log().PropertyLogEvent(7, 1); }, {"get_hint6"}},
        {"the 51st hint got", [] { Log().PropertyLogEvent(51, 1); }, {}},
        {"the 3rd wand got", [] { Log().PropertyLogEvent(3, 0); }, {"get_magic3"}},
        {"a prop of no known kind", [] { Log().PropertyLogEvent(10, 3); }, {}},
        {"the 12th undo used", [] { Log().UsePropertyLogEvent(12, 2); }, {"use_cancel10"}},
        {"classic deal 1 picked", [] { Log().FirstSixFramesStartLogEvent(1); }, {}},
        {"classic deal 4 picked", [] { Log().FirstSixFramesStartLogEvent(4); }, {"Forth_game_start"}},
        {"classic deal 9 picked", [] { Log().FirstSixFramesStartLogEvent(9); }, {"Ninth_game_start"}},
        {"classic deal 10 picked", [] { Log().FirstSixFramesStartLogEvent(10); }, {"Game_start_10"}},
        {"classic deal 41 picked", [] { Log().FirstSixFramesStartLogEvent(41); }, {}},
        {"four moves in the first deal",
         [] {
             for (int i = 0; i < 4; ++i) Log().Game1MoveCard(1);
         },
         {"Game1_classic_location1", "Game1_classic_location2", "Game1_classic_location3"}},
        {"the app restarted during the first deal",
         [] {
             // The location number lives in the manager alone, so a restart within the first deal
             // numbers again from 1, unlike the flagged events, whose record is in the
             // preferences.
             Log().ResetForTests();
             for (int i = 0; i < 3; ++i) Log().Game1MoveCard(1);
         },
         {"Game1_classic_location1", "Game1_classic_location2", "Game1_classic_location3"}},
        {"a move of the second deal",
         [] {
             // Puts the counter back to its start, so the empty result comes from the deal number
             // 2 and not from a counter that is already used up.
             Log().ResetForTests();
             Log().Game1MoveCard(2);
         },
         {}},
        {"a wand used in the first deal",
         [] { Log().Game1_classic_props_magic(1); },
         {"Game1_classic_props_magic"}},
        {"undos by video in the first deal",
         [] { Log().Game1_classic_advertise_cancel(1); },
         {"Game1_classic_advertise_cancel"}},
        {"both daily settlements, twice",
         [] {
             for (int i = 0; i < 2; ++i) {
                 Log().First_daily1_settlement();
                 Log().First_daily3_settlement();
             }
         },
         {"First_daily1_settlement", "First_daily3_settlement"}},
        {"the card-style shop opened twice, a style bought",
         [] {
             Log().Skin_open();
             Log().Skin_open();
             Log().Skin_buy_number(3);
         },
         {"Skin_open", "Skin_buy_number3"}},
        {"an event under a key of its own, twice",
         [] {
             Log().FirstLogEvent("Own", "OwnKey");
             Log().FirstLogEvent("Own", "OwnKey");
         },
         {"Own"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SentBy(c.call), c.sent);
    }
    // This key is not built from the event name First_daily1_settlement, so OnceKey would not lead
    // to it.
    EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool("TobrinLogEvent_First_daily1_Game"));
    EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool("OwnKey"));
}

TEST_F(LogEventManagerTest, AFlagSetWhileItsNameWaitsInAQueueThatNeverGoesOutIsNeverSentAgain) {
    GameAdHelper::FinishStartup(false);  // the analytics service unavailable in this run
    // The flag is stored at the call, before anything is known about delivery, so it is already
    // true while the name is still undelivered.
    Log().First_home_load();
    EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool("TobrinLogEvent_First_home_load_Key"));
    EXPECT_TRUE(AnalyticsNames().empty());
    Fresh();
    GameAdHelper::FinishStartup(true);
    Log().First_home_load();
    // Looks for this one name instead of an empty list, because the start-up may deliver names of
    // its own.
    for (const auto& name : AnalyticsNames()) EXPECT_NE(name, "First_home_load");
}

TEST_F(LogEventManagerTest, ThePlayTimeCountTellsTheFrameLoopWhenItsNextCheckIsDue) {
    testsupport::StepFrames(1);
    // Discards the demand left from stepping, so that the next Take holds just what UpdateGameTime
    // asks for.
    platform::FrameDemand::Take();
    Log().UpdateGameTime();
    // One frame of the 60 s between checks has already been counted, so the loop may rest for the
    // remainder and no longer.
    EXPECT_NEAR(platform::FrameDemand::Take().dueIn, 60 - testsupport::kFrame, 1e-3);
}

}  // namespace
