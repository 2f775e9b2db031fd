/*
 * Checks how a dragged run of cards is picked up, lifted, limited and sent back, where the stock
 * takes a touch, and how food marks are handed out. Each test builds a CardTableDriver before it
 * uses C(), P() or ShareData, because those reach the cards and piles of the current table. The
 * run tests fill a MovingCards set with Add, then read both the set and the cards. The food tests
 * count marks over ShareData::cards, where state 0 is unmarked, 1 is marked and 2 is collected.
 */
#include <gtest/gtest.h>

#include <set>

#include "cardtable/CardGameDogFood.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::MovingCards;
using Tervalo::Stack;

TEST(MovingCardsTest, PickingUpTakesThePressedCardAndEverythingAboveIt) {
    CardTableDriver table;
    table.Arrange({{2, {0, 1, 2, 3, 4, 5, 6}, 4}});
    MovingCards set;
    EXPECT_TRUE(set.HasSingleCard()) << "an empty set";
    // GetCardFromTop counts from zero: with card 6 on top, index 2 is card 4, so the run is 4, 5,
    // 6.
    set.Add(P(2)->GetCardFromTop(2));
    ASSERT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.First(), C(4));
    EXPECT_EQ(set.Cards(), (std::vector<Card*>{C(4), C(5), C(6)}));
    EXPECT_FALSE(set.HasSingleCard());
    EXPECT_EQ(C(4)->stack, P(2)) << "the cards stay in their pile";
    set.Reset();
    set.Add(C(6));
    EXPECT_TRUE(set.HasSingleCard());
}

TEST(MovingCardsTest, TheDraggedRunStaysBetweenTheLimitsInPortraitOnly) {
    struct Case {
        const char* name;
        platform::ScreenOrientation orientation;
        float expectedY;
    };
    for (const Case c : {Case{"portrait", platform::ScreenOrientation::Portrait, 300},
                         Case{"landscape", platform::ScreenOrientation::LandscapeLeft, 900}}) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        platform::Screen::SetOrientation(c.orientation);
        auto* root = platform::World::Instance().CreateObject("Holder");
        auto* up = platform::World::Instance().CreateObject("UpLimit");
        auto* down = platform::World::Instance().CreateObject("DownLimit");
        platform::RectTransform::Of(*up).SetLocalPosition({0, 300, 0});
        platform::RectTransform::Of(*down).SetLocalPosition({0, -300, 0});
        MovingCards set(root, up, down);
        table.Arrange({{2, {0, 1}}});
        // The second argument is an offset added to the touch point: Move({50, 800}) aims at x 50
        // + 100 = 150 and y 800 + 100 = 900. Portrait cuts y to the upper limit of 300, landscape
        // keeps 900.
        set.Add(C(1), {100, 100});
        set.SetMoveStarted(true);
        set.Move({50, 800});
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*root).localPosition().x, 150);
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*root).localPosition().y, c.expectedY);
        EXPECT_EQ(C(1)->gameObject().parent(), root) << "the run is lifted into the holder";
    }
}

TEST(MovingCardsTest, ARunThatNoPileTakesGoesBackInPointThreeSeconds) {
    CardTableDriver table;
    table.Arrange({{2, {0, 14, 2}}});
    auto& set = *Tervalo::ShareData::movingCards;
    const float y = C(14)->LocalPosition().y;
    set.Add(C(14));
    set.ReturnToOldPosition();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_TRUE(C(14)->IsMoving());
    // The 0.3 seconds are 18 frames of 1/60 second, so the card still travels after 17 and rests
    // after one more. The set is already empty by then: it does not wait for the tween.
    testsupport::StepFrames(17);
    EXPECT_TRUE(C(14)->IsMoving());
    testsupport::StepFrames(1);
    EXPECT_FALSE(C(14)->IsMoving());
    EXPECT_FLOAT_EQ(C(14)->LocalPosition().y, y);
    // Going back is no move: the score keeps its starting 1000 and no undo step is recorded.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1000);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
}

TEST(MovingCardsTest, TheStockAnswersTouchesInsideItsRectangleOnly) {
    CardTableDriver table;
    const auto centre = P(14)->Rect().position();
    const float halfW = Tervalo::Card::width / 2.0f;
    EXPECT_TRUE(CardTableDriver::Rules().TestIfMainStackTouched({centre.x, centre.y}));
    // The edge itself counts as inside. With cards 154 wide the half is 77, so 77 to the right of
    // the centre answers and 78 does not.
    EXPECT_TRUE(CardTableDriver::Rules().TestIfMainStackTouched({centre.x + halfW, centre.y}));
    EXPECT_FALSE(CardTableDriver::Rules().TestIfMainStackTouched({centre.x + halfW + 1, centre.y}));
}

TEST(DogFoodTest, EveryDealMarksTwoToSixCardsAndAReplayChoosesAnew) {
    CardTableDriver table;
    Tervalo::CardGameDogFood food;
    std::set<int> counts;
    for (int round = 0; round < 200; ++round) {
        food.ClearCardGameDogFood(Tervalo::ShareData::cards);
        food.NewGameSetCardDogFood(Tervalo::ShareData::cards);
        int marked = 0;
        for (const Card* c : Tervalo::ShareData::cards) {
            EXPECT_TRUE(c->CardDoggFoodState == 0 || c->CardDoggFoodState == 1);
            marked += c->CardDoggFoodState == 1;
        }
        ASSERT_GE(marked, 2);
        ASSERT_LE(marked, 6);
        counts.insert(marked);
    }
    // Equality asks for each count from 2 to 6 at least once in the 200 rounds, so a fixed count
    // or a narrower range fails here.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6}));
    // Collected cards are never marked again, and a table with fewer unmarked cards than asked still ends.
    std::vector<Card*> few{C(0), C(1), C(2)};
    for (Card* c : few) c->SetCardDogFoodAlreadyGeted();
    // Cards 0 and 1 stay collected and only card 2 can take a mark, while a deal asks for at least
    // two. The call has to return with the single mark it could place.
    C(2)->ResetCardDogFood();
    food.NewGameSetCardDogFood(few);
    EXPECT_EQ(C(0)->CardDoggFoodState, 2);
    EXPECT_EQ(C(2)->CardDoggFoodState, 1);
}

TEST(DogFoodTest, ANewDealAndAReplayEachMarkTheirOwnCards) {
    CardTableDriver table;
    std::mt19937 rng(5);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 1);
    auto marks = [] {
        int n = 0;
        for (const Card* c : Tervalo::ShareData::cards) n += c->CardDoggFoodState == 1;
        return n;
    };
    EXPECT_GE(marks(), 2);
    // With all 52 cards collected beforehand, a replay that skipped the clearing would leave state
    // 2 behind and find no card to mark.
    for (Card* c : Tervalo::ShareData::cards) c->SetCardDogFoodAlreadyGeted();
    CardTableDriver::Logic().ReplayGame();
    for (int i = 0; i < 120; ++i) testsupport::StepFrames(1);
    int collected = 0;
    for (const Card* c : Tervalo::ShareData::cards) collected += c->CardDoggFoodState == 2;
    EXPECT_EQ(collected, 0) << "a replay clears every mark first";
    EXPECT_GE(marks(), 2);
    EXPECT_LE(marks(), 6);
}
