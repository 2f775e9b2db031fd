// A known draw-one deal played to the win through the move routine and the stock touch alone, on the
// fixed clock: each move's Game_Card_Move arrives once its tween time has passed, never before.
#include <gtest/gtest.h>

#include <optional>

#include "cardtable/HandleEventAfterCardMoveData.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/time/Time.h"
#include "support/CardTableDriver.h"
#include "support/KnownDeal.h"

using testsupport::CardTableDriver;
using testsupport::known::Action;
using testsupport::known::kOrder;
using testsupport::known::kWinningPlay;

namespace {

// One Game_Card_Move as received. stackId is -1 when the message had no payload, which is how a
// stock press differs from a finished card move.
struct Heard {
    bool hasPayload;
    int stackId;
};

}  // namespace

TEST(PlayThroughTest, KnownDealIsWonAndEachMoveReportsWhenItsTweenEnds) {
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    std::vector<Heard> heard;
    std::vector<Tervalo::GameState> states;
    auto& bus = Tervalo::EventManager::Instance();
    // Both listeners are added before the deal, so the recorded states cover it too.
    bus.AddListener(
        Tervalo::MsgType::Game_Card_Move,
        [&](const Tervalo::EventManager::Message& m) {
            const auto* data = m.Data<Tervalo::HandleEventAfterCardMoveData>();
            heard.push_back({data != nullptr, data ? data->StackID : -1});
        },
        true);
    bus.AddListener(
        Tervalo::MsgType::Game_StateChange,
        [&](const Tervalo::EventManager::Message& m) {
            if (const auto* s = m.Data<Tervalo::GameState>()) states.push_back(*s);
        },
        true);
    table.Deal(kOrder, 1);
    ASSERT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Playing);

    // Kept apart from the game's own counting: a stock press costs 5, turning the waste back 10, a
    // move to a column 5, and a card's first arrival on a foundation earns 100. From 1000, a press
    // and then such an arrival give 995 and 1095.
    int expectedScore = 1000;
    for (size_t i = 0; i < kWinningPlay.size(); ++i) {
        SCOPED_TRACE("action " + std::to_string(i));
        const Action a = kWinningPlay[i];
        heard.clear();
        if (a.card < 0) {
            // Read before the touch, which itself changes the stock.
            const bool turnBack = CardTableDriver::Pile(14)->IsEmpty();
            ASSERT_NE(table.TouchStock(), 0);
            expectedScore -= turnBack ? 10 : 5;
            // The press reports its move at once, without a payload.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_FALSE(heard[0].hasPayload);
            // The score is not compared on this path; a wrong cost shows up at the next card move.
            table.Settle();
            continue;
        }
        auto* card = CardTableDriver::CardAt(a.card);
        auto* pile = CardTableDriver::Pile(a.pile);
        ASSERT_TRUE(table.Legal(card, pile)) << card->ToString() << " onto " << a.pile;
        // Asked before the move, since the move may record the card as earned. A card that left a
        // foundation and returns gets no second 100.
        const bool firstOnFoundation = a.pile >= 7 && !CardTableDriver::Score().HasEarned(*card);
        if (a.pile <= 6) expectedScore -= 5;
        if (firstOnFoundation) expectedScore += 100;
        const double start = platform::Time::time();
        table.Move(card, pile);
        // The cards already belong to the destination while they travel.
        EXPECT_EQ(card->stack, pile);
        EXPECT_TRUE(heard.empty()) << "reported inside the move call";
        std::optional<double> arrival;
        // Steps one frame at a time to catch the frame in which the report arrives; 40 frames
        // without one end the search and fail the check below.
        for (int f = 0; f < 40 && !arrival; ++f) {
            testsupport::StepFrames(1);
            for (const Heard& h : heard) {
                if (h.hasPayload) arrival = platform::Time::time() - start;
            }
            if (!arrival) {
                // The small allowance covers rounding in the summed frame times.
                EXPECT_LT(platform::Time::time() - start, Tervalo::ShareData::AnimMoveCard - 1e-9);
            }
        }
        ASSERT_TRUE(arrival) << "no Game_Card_Move";
        // Arrival can only be seen at whole frames, so half a frame of tolerance accepts the due
        // frame and neither neighbour.
        EXPECT_NEAR(*arrival, Tervalo::ShareData::AnimMoveCard, testsupport::kFrame / 2);
        EXPECT_EQ(heard.back().stackId, a.pile);
        table.Settle();
        // The winning move ends in the win's time bonus.
        if (i + 1 == kWinningPlay.size())
            expectedScore += Tervalo::GameManager::TimeBonus(1, CardTableDriver::Score().GetTime());
        EXPECT_EQ(CardTableDriver::Score().GetScore(), std::max(0, expectedScore));
    }
    platform::HostLog::SetStderr(true);

    EXPECT_TRUE(CardTableDriver::Logic().IsWin());
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Complete);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), Tervalo::GameState::Complete);
    // Exactly one, so the win is not counted again while the table settles.
    EXPECT_EQ(table.manager->winCount, 1);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo()) << "a win clears the history";
    // Four foundations of 13 hold all 52 cards.
    for (int f = 7; f <= 10; ++f) EXPECT_EQ(CardTableDriver::Pile(f)->GetSize(), 13);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::GameData_State, 0), 3);
}
