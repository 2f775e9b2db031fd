// The table controller's clock and combo on the fixed clock, and what it finds in a bare table.
#include <gtest/gtest.h>

#include "cardtable/GameScore.h"
#include "cardtable/HintAuto.h"
#include "platform/audio/AudioDevice.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;

namespace {

// Frames of binary-exact lengths (the host caps a frame at 0.25 s).
TEST(TableControllerTest, ClockTicksOnceAFullSecondHasRunAndDropsTheOvershoot) {
    CardTableDriver table;
    table.controller->StartTimer();
    const int start = CardTableDriver::Score().time;
    auto seconds = [&] { return CardTableDriver::Score().time - start; };
    testsupport::StepFrames(3, 0.25);
    EXPECT_EQ(seconds(), 0);
    testsupport::StepFrames(1, 0.125);
    EXPECT_EQ(seconds(), 0);
    testsupport::StepFrames(1, 0.25);  // 1.125 s: the tick, and the eighth beyond it is dropped
    EXPECT_EQ(seconds(), 1);
    testsupport::StepFrames(3, 0.25);
    testsupport::StepFrames(1, 0.125);  // 0.875 s of the next second
    EXPECT_EQ(seconds(), 1) << "a carried overshoot would have ticked here";
    // A stop keeps the part of the second already run.
    table.controller->StopTimer();
    testsupport::StepFrames(10, 0.25);
    EXPECT_EQ(seconds(), 1);
    table.controller->StartTimer();
    testsupport::StepFrames(1, 0.125);
    EXPECT_EQ(seconds(), 2);
}

TEST(TableControllerTest, NineFoundationLandingsPlayCountsOneToEightThenOne) {
    platform::AudioDevice::Reset(true);
    {
        CardTableDriver table;
        std::vector<int> counts;
        for (int i = 0; i < 9; ++i) {
            table.controller->CardMoveRecoveryZoneComb(0, false);
            counts.push_back(table.controller->moveRecoveryZoneCombTime);
        }
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
        table.controller->CardMoveMoveRecoveryZoneCombBreak();
        table.controller->CardMoveRecoveryZoneComb(0.1, true);
        testsupport::StepFrames(10);
        bool heard = false;
        for (const auto& e : platform::AudioDevice::Instance().events())
            heard =
                heard || (e.kind == platform::AudioEvent::Kind::Play && e.clip.starts_with("chargeCard1"));
        EXPECT_TRUE(heard) << "after a break the next landing plays the first combo sound";
    }
    platform::AudioDevice::Reset();
}

TEST(TableControllerTest, ABareTableGetsItsPartsOnTheControllersObject) {
    CardTableDriver table;
    auto* c = table.controller;
    ASSERT_TRUE(c->cardTable && c->cardsParent && c->dragCardShadowParent && c->HintParent());
    EXPECT_EQ(c->cardTable, &c->gameObject());
    EXPECT_EQ(c->cardsParent->tag(), "GameMoveCardParent");
    EXPECT_EQ(Tervalo::ShareData::StackAt(0)->gameObject().parent(), c->cardTable);
}

TEST(TableControllerTest, ALayoutStopsTheHints) {
    CardTableDriver table;
    Tervalo::ShareData::hintAuto->Start();
    table.controller->Layout(true);
    EXPECT_FALSE(Tervalo::ShareData::hintAuto->isRunning);
    EXPECT_TRUE(table.controller->IsLandscape());
}

}  // namespace
