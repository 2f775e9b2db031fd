// A known draw-one deal played to the win through the move routine and the stock touch alone, on the
// fixed clock: each move's Game_Card_Move arrives once its tween time has passed, never before.
#include <gtest/gtest.h>

#include <optional>

#include "cardtable/HandleEventAfterCardMoveData.h"
#include "platform/log/HostLog.h"
#include "platform/time/Time.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;

namespace {

// The stock order, first id at the bottom.
const std::vector<int> kOrder{
    48, 29, 0,  36, 41, 38, 3, 51, 35, 49, 37, 18, 14, 23, 6, 21, 4,  50, 47, 33, 10, 9, 28, 11, 25, 20,
    1,  24, 40, 42, 17, 15, 8, 26, 39, 30, 7,  13, 46, 12, 5, 45, 44, 16, 19, 27, 32, 2, 22, 34, 43, 31,
};

// The player's actions: a card id and the pile it goes to, or {-1, 14} for a press on the stock.
struct Action {
    int card;
    int pile;
};
const std::vector<Action> kWinningPlay{
    {31, 1},  {26, 7},  {13, 8},  {25, 0},  {-1, 14}, {11, 0},  {-1, 14}, {28, 4},  {-1, 14}, {-1, 14},
    {-1, 14}, {-1, 14}, {-1, 14}, {-1, 14}, {4, 3},   {42, 3},  {46, 4},  {-1, 14}, {-1, 14}, {6, 4},
    {44, 4},  {8, 3},   {19, 4},  {43, 4},  {-1, 14}, {23, 0},  {-1, 14}, {14, 8},  {-1, 14}, {-1, 14},
    {-1, 14}, {-1, 14}, {35, 0},  {-1, 14}, {51, 1},  {-1, 14}, {3, 4},   {-1, 14}, {-1, 14}, {41, 4},
    {1, 4},   {40, 3},  {15, 8},  {16, 8},  {20, 2},  {-1, 14}, {36, 6},  {22, 6},  {38, 3},  {24, 3},
    {17, 8},  {39, 9},  {40, 9},  {-1, 14}, {0, 10},  {1, 10},  {41, 9},  {-1, 14}, {-1, 14}, {-1, 14},
    {-1, 14}, {-1, 14}, {-1, 14}, {-1, 14}, {47, 0},  {7, 0},   {-1, 14}, {50, 6},  {-1, 14}, {-1, 14},
    {18, 8},  {31, 4},  {19, 8},  {20, 8},  {45, 0},  {2, 10},  {3, 10},  {12, 4},  {27, 7},  {28, 7},
    {42, 9},  {43, 9},  {4, 10},  {44, 9},  {21, 8},  {-1, 14}, {37, 1},  {-1, 14}, {49, 1},  {-1, 14},
    {29, 7},  {30, 7},  {31, 7},  {45, 9},  {5, 10},  {6, 10},  {7, 10},  {46, 9},  {47, 9},  {8, 10},
    {34, 3},  {32, 7},  {33, 7},  {34, 7},  {35, 7},  {22, 8},  {23, 8},  {36, 7},  {24, 8},  {49, 0},
    {37, 7},  {38, 7},  {11, 1},  {25, 8},  {10, 4},  {9, 10},  {10, 10}, {-1, 14}, {48, 9},  {49, 9},
    {11, 10}, {50, 9},  {51, 9},  {12, 10},
};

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

    int expectedScore = 1000;
    for (size_t i = 0; i < kWinningPlay.size(); ++i) {
        SCOPED_TRACE("action " + std::to_string(i));
        const Action a = kWinningPlay[i];
        heard.clear();
        if (a.card < 0) {
            const bool turnBack = CardTableDriver::Pile(14)->IsEmpty();
            ASSERT_NE(table.TouchStock(), 0);
            expectedScore -= turnBack ? 10 : 5;
            // The press reports its move at once, without a payload.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_FALSE(heard[0].hasPayload);
            table.Settle();
            continue;
        }
        auto* card = CardTableDriver::CardAt(a.card);
        auto* pile = CardTableDriver::Pile(a.pile);
        ASSERT_TRUE(table.Legal(card, pile)) << card->ToString() << " onto " << a.pile;
        const bool firstOnFoundation = a.pile >= 7 && !CardTableDriver::Score().HasEarned(*card);
        if (a.pile <= 6) expectedScore -= 5;
        if (firstOnFoundation) expectedScore += 100;
        const double start = platform::Time::time();
        table.Move(card, pile);
        // The cards already belong to the destination while they travel.
        EXPECT_EQ(card->stack, pile);
        EXPECT_TRUE(heard.empty()) << "reported inside the move call";
        std::optional<double> arrival;
        for (int f = 0; f < 40 && !arrival; ++f) {
            testsupport::StepFrames(1);
            for (const Heard& h : heard) {
                if (h.hasPayload) arrival = platform::Time::time() - start;
            }
            if (!arrival) {
                EXPECT_LT(platform::Time::time() - start, Tervalo::ShareData::AnimMoveCard - 1e-9);
            }
        }
        ASSERT_TRUE(arrival) << "no Game_Card_Move";
        EXPECT_NEAR(*arrival, Tervalo::ShareData::AnimMoveCard, testsupport::kFrame / 2);
        EXPECT_EQ(heard.back().stackId, a.pile);
        table.Settle();
        EXPECT_EQ(CardTableDriver::Score().GetScore(), std::max(0, expectedScore));
    }
    platform::HostLog::SetStderr(true);

    EXPECT_TRUE(CardTableDriver::Logic().IsWin());
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Complete);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), Tervalo::GameState::Complete);
    EXPECT_EQ(table.manager->winCount, 1);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo()) << "a win clears the history";
    for (int f = 7; f <= 10; ++f) EXPECT_EQ(CardTableDriver::Pile(f)->GetSize(), 13);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::GameData_State, 0), 3);
}
