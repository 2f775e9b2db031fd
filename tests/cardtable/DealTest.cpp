/*
 * Covers what a deal does to the piles, a move in flight, the undo history and a card order that
 * is no full deck. The tests deal the fixed IdOrder with draw mode 1 through the driver, then
 * inspect piles, score and records. Piles 0 to 6 are the tableau and pile 14 is the stock.
 */
#include <gtest/gtest.h>

#include "cardtable/HandleEventAfterCardMoveData.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;

TEST(DealTest, DealLeavesTwentyFourInTheStockAndSevenTopsFaceUp) {
    CardTableDriver table;
    const std::vector<int> order = IdOrder();
    table.Deal(order, 1);
    // Pile p receives p + 1 cards, 28 over the seven piles, which leaves 52 - 28 = 24.
    EXPECT_EQ(CardTableDriver::Pile(14)->GetSize(), 24);
    for (int p = 0; p <= 6; ++p) {
        auto* pile = CardTableDriver::Pile(p);
        ASSERT_EQ(pile->GetSize(), p + 1) << "pile " << p;
        for (int i = 0; i <= p; ++i)
            EXPECT_EQ(pile->GetCard(i)->isUp, i == p) << "pile " << p << " card " << i;
    }
    // The deal hands out the stock's top card first: the last id of the order goes to pile 0.
    EXPECT_EQ(CardTableDriver::Pile(0)->GetCard(0)->Id, 51);
    EXPECT_EQ(CardTableDriver::Pile(14)->GetCard(0)->Id, 0);
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Playing);
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1000);
}

TEST(DealTest, ANewDealDuringAMoveDropsTheMoveWithoutItsReport) {
    CardTableDriver table;
    const std::vector<int> order = IdOrder();
    table.Deal(order, 1);
    int reports = 0;
    Tervalo::EventManager::Instance().AddListener(
        Tervalo::MsgType::Game_Card_Move, [&](const Tervalo::EventManager::Message&) { ++reports; }, true);
    table.TouchStock();
    // Zeroed after the stock touch, so anything counted from here on would come from the
    // interrupted move or the second deal.
    reports = 0;
    auto* top = CardTableDriver::Pile(0)->GetTopCard();
    table.Move(top, CardTableDriver::Pile(7));  // whatever the rules say: a move in flight
    table.Deal(order, 1);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(CardTableDriver::Pile(14)->GetSize(), 24);
    EXPECT_FALSE(table.controller->IsCardMoving());
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
}

TEST(DealTest, TheWandsReportClearsTheUndoHistory) {
    CardTableDriver table;
    const std::vector<int> order = IdOrder();
    table.Deal(order, 1);
    table.TouchStock();
    table.Settle();
    // Without a recorded step here, the check after the message would pass on a history that was
    // empty anyway.
    ASSERT_TRUE(CardTableDriver::Records().CheckCanUndo());
    Tervalo::EventManager::Instance().PostMessageData(Tervalo::MsgType::Game_Card_Move,
                                                      Tervalo::HandleEventAfterCardMoveData{3, true});
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
}

TEST(DealTest, AnOrderThatIsNotTheWholeDeckIsRefusedAndChangesNothing) {
    CardTableDriver table;
    const std::vector<int> order = IdOrder();
    table.Deal(order, 1);
    const auto stock = CardTableDriver::Pile(14)->GetSaveData();
    // Each bad order breaks a different rule: 11 appears twice and 10 is missing at the right
    // length, 52 lies one past the highest id, one card is left out, or there are none. The stock
    // and the remembered order must both survive, so the check has to come before any change.
    std::vector<int> repeated = order;
    repeated[10] = 11;
    std::vector<int> outside = order;
    outside[0] = 52;
    std::vector<int> shorter(order.begin(), order.end() - 1);
    for (const auto& bad : {repeated, outside, shorter, std::vector<int>{}}) {
        EXPECT_THROW(CardTableDriver::Logic().NewDeal(bad, 1), std::invalid_argument);
        EXPECT_EQ(CardTableDriver::Pile(14)->GetSaveData(), stock);
        EXPECT_EQ(CardTableDriver::Logic().GetRandomCardIds(), order);
    }
}
