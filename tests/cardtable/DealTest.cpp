#include <gtest/gtest.h>

#include <numeric>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;

TEST(DealTest, DealLeavesTwentyFourInTheStockAndSevenTopsFaceUp) {
    CardTableDriver table;
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    table.Deal(order, 1);
    EXPECT_EQ(CardTableDriver::Pile(14)->GetSize(), 24);
    for (int p = 0; p <= 6; ++p) {
        auto* pile = CardTableDriver::Pile(p);
        ASSERT_EQ(pile->GetSize(), p + 1) << "pile " << p;
        for (int i = 0; i <= p; ++i) EXPECT_EQ(pile->GetCard(i)->isUp, i == p) << "pile " << p << " card " << i;
    }
    // The deal hands out the stock's top card first: the last id of the order goes to pile 0.
    EXPECT_EQ(CardTableDriver::Pile(0)->GetCard(0)->Id, 51);
    EXPECT_EQ(CardTableDriver::Pile(14)->GetCard(0)->Id, 0);
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Playing);
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1000);
}
