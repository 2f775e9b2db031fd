// One game from the deal to the win through the menu's messages, headless on the fixed clock: a move, a
// hint, an undo, automatic collection and the automatic play-out, with the order of what the table says.
#include <gtest/gtest.h>

#include <algorithm>

#include "cardtable/AutoComplete.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/HintCards.h"
#include "platform/log/HostLog.h"
#include "support/CardTableDriver.h"
#include "support/ShortCardNames.h"

using Tervalo::EventManager;
using Tervalo::GameState;
using Tervalo::MsgType;
using testsupport::CardTableDriver;

using namespace testsupport::cards;

namespace {

// A deal whose tableau is layered by rank: the seven lowest cards on top, the next six under them and so
// on, ranks 1 to 7 of every suit; the stock holds the 8s to Kings. Taking the tops up uncovers the rest.
std::vector<int> LayeredDeal() {
    std::vector<int> low;
    for (int rank = 1; rank <= 7; ++rank)
        for (int suit = 0; suit < 4; ++suit) low.push_back(suit * 13 + rank - 1);
    // Layer k (k cards from the top) spans piles k..6.
    std::vector<std::vector<int>> piles(7);
    size_t next = 0;
    for (int layer = 0; layer < 7; ++layer)
        for (int p = layer; p < 7; ++p) piles[p].insert(piles[p].begin(), low[next++]);
    // The deal hands out row by row from the stock's top: row r of piles r..6.
    std::vector<int> handedOut;
    for (int row = 0; row < 7; ++row)
        for (int p = row; p < 7; ++p) handedOut.push_back(piles[p][row]);
    for (int rank = 8; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) handedOut.push_back(suit * 13 + rank - 1);
    return {handedOut.rbegin(), handedOut.rend()};
}

}  // namespace

TEST(FlowScriptTest, NewDealMovesHintUndoCollectionAndPlayOutToTheWin) {
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    std::vector<std::string> said;
    const auto listen = [&](std::string_view name,
                            std::function<std::string(const EventManager::Message&)> detail) {
        EventManager::Instance().AddListener(
            name, [&said, name, detail](const auto& m) { said.push_back(std::string(name) + detail(m)); },
            true);
    };
    const auto none = [](const EventManager::Message&) { return std::string(); };
    listen(MsgType::Game_StateChange, [](const EventManager::Message& m) {
        return ":" + std::to_string(static_cast<int>(*m.Data<GameState>()));
    });
    listen(MsgType::Game_Card_Move, [](const EventManager::Message& m) {
        const auto* data = m.Data<Tervalo::HandleEventAfterCardMoveData>();
        return data ? ":" + std::to_string(data->StackID) : std::string(":-");
    });
    listen(MsgType::UI_Menu_UseHintRefreshData, none);
    listen(MsgType::UI_Menu_UseUndoRefreshData, none);
    listen(MsgType::Game_AutoComplete, none);

    // The deal.
    CardTableDriver::Logic().NewDeal(LayeredDeal(), 1);
    for (int i = 0; i < 120 && CardTableDriver::Logic().GetGameState() != GameState::Playing; ++i)
        testsupport::StepFrames(1);
    table.Settle();
    ASSERT_EQ(CardTableDriver::Pile(6)->GetTopCard()->Id, testsupport::table::Spades(2));

    // A move: the red Ace of pile 1 onto the black 2 of pile 4, which turns pile 1's next card.
    ASSERT_TRUE(table.Legal(CardTableDriver::CardAt(H(1)), CardTableDriver::Pile(4)));
    table.Move(CardTableDriver::CardAt(H(1)), CardTableDriver::Pile(4));
    table.Settle();
    EXPECT_TRUE(CardTableDriver::Pile(1)->GetTopCard()->isUp);

    // A hint: the clubs Ace goes up first.
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Hit);
    ASSERT_NE(table.controller->userHint, nullptr);
    EXPECT_EQ(table.controller->userHint->cardIds, std::vector<int>{C(1)});
    testsupport::StepFrames(90);

    // The undo puts the Ace back.
    table.Undo();
    table.Settle();
    EXPECT_EQ(CardTableDriver::CardAt(H(1))->GetStackId(), 1);

    // With automatic collection on, one Ace sent up starts the chain; the play-out takes over once every
    // tableau card lies face up, and draws the stock to the end.
    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_IsAutoCollection, true);
    table.Move(CardTableDriver::CardAt(C(1)), CardTableDriver::Pile(7));
    const auto& playOutRuns = Tervalo::ShareData::autoComplete->isRunning;
    for (int i = 0;
         i < 60 * 60 && (CardTableDriver::Logic().GetGameState() != GameState::Complete || playOutRuns); ++i)
        testsupport::StepFrames(1);
    ASSERT_EQ(CardTableDriver::Logic().GetGameState(), GameState::Complete);
    for (int f = 7; f <= 10; ++f) EXPECT_EQ(CardTableDriver::Pile(f)->GetSize(), 13);
    EXPECT_EQ(table.manager->winCount, 1);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::GameData_State), 3);
    EXPECT_FALSE(table.controller->IsTimerRunning()) << "the clock stops at the win";

    const auto at = [&](const std::string& what) {
        const auto it = std::find(said.begin(), said.end(), what);
        EXPECT_NE(it, said.end()) << what << " was never said";
        return it - said.begin();
    };
    const auto started = at("Game_StateChange:1");
    const auto playing = at("Game_StateChange:2");
    const auto moved = at("Game_Card_Move:4");
    const auto hinted = at("UI_Menu_UseHintRefreshData");
    const auto undone = at("UI_Menu_UseUndoRefreshData");
    const auto collected = at("Game_Card_Move:7");
    const auto playOut = at("Game_AutoComplete");
    const auto won = at("Game_StateChange:3");
    EXPECT_LT(started, playing);
    EXPECT_LT(playing, moved);
    EXPECT_LT(moved, hinted);
    EXPECT_LT(hinted, undone);
    EXPECT_LT(undone, collected);
    EXPECT_LT(collected, playOut);
    EXPECT_LT(playOut, won);
    // Collection moved cards one landing at a time before the play-out; the play-out ends with one message.
    const auto landings = std::count_if(
        said.begin() + collected, said.begin() + playOut,
        [](const std::string& s) { return s.starts_with("Game_Card_Move:") && s != "Game_Card_Move:-"; });
    EXPECT_GT(landings, 3);
    EXPECT_EQ(std::count(said.begin() + playOut, said.end(), "Game_AutoComplete"), 1);
    // The win is announced by the play-out's last card; its closing message then runs the win handling.
    EXPECT_EQ(said.back(), "Game_Card_Move:-");
    EXPECT_EQ(std::count(said.begin() + won, said.end(), "Game_Card_Move:-"), 1);
    platform::HostLog::SetStderr(true);
}
