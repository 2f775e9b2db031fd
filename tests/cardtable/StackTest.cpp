/*
 * Checks single piles: lookups by position and by card, the face a card takes on arrival, the
 * spacing of the fan, and rebuilding a pile from saved ids. Most tests arrange a small table, call
 * the pile directly and read the result at once, without stepping the clock. The spacing defaults
 * are shared by all piles, so the test that changes them also puts them back.
 */
#include <gtest/gtest.h>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::Stack;

TEST(StackTest, QueriesCountFromTheBottomOrTheTop) {
    CardTableDriver table;
    // Pile 2: two face-down cards under the 9 of spades, 8 of hearts and 7 of clubs.
    table.Arrange({{2, {0, 40, 34, 20, 6}, 2}});
    Stack* p = P(2);
    EXPECT_EQ(p->GetSize(), 5);
    EXPECT_EQ(p->GetCard(0), C(0));
    // Positions run from 0 to size - 1; one outside gives null, from either end.
    EXPECT_EQ(p->GetCard(5), nullptr);
    EXPECT_EQ(p->GetTopCard(), C(6));
    EXPECT_EQ(p->GetCardFromTop(0), C(6));
    EXPECT_EQ(p->GetCardFromTop(4), C(0));
    EXPECT_EQ(p->GetCardFromTop(5), nullptr);
    EXPECT_EQ(p->GetCardFromTop(-1), nullptr);
    EXPECT_EQ(p->GetIndexOfCard(C(20)), 3);
    EXPECT_EQ(p->GetIndexOfCard(C(21)), -1);
    EXPECT_EQ(p->GetFirstUpCard(), C(34));
    // With two face-down cards at positions 0 and 1, the lowest face-up card is at 2.
    EXPECT_EQ(p->GetFirstUpCardPos(), 2);
    // The answer is the card lying directly on the given one, not the last of the pile.
    EXPECT_EQ(p->GetLastCard(*C(34)), C(20));
    EXPECT_EQ(p->GetLastCard(*C(6)), nullptr) << "the twin is the top card";
    EXPECT_TRUE(p->IsHaveShowCard(*C(20)));
    EXPECT_FALSE(p->IsHaveShowCard(*C(0))) << "face down";
    Card* found = nullptr;
    // With true as the last argument only face-down cards count, so the hidden 2 of color 4 (id
    // 40) is found while the face-up 9 below is not.
    EXPECT_TRUE(p->IsHaveCard(2, 4, found, true));
    EXPECT_EQ(found, C(40));
    EXPECT_FALSE(p->IsHaveCard(9, 3, found, true)) << "the face-up 9 is ignored";
    EXPECT_TRUE(p->IsHaveCard(9, 3, found, false));
    EXPECT_EQ(p->GetSaveData(), (std::vector<int>{0, 40, 34, 20, 6}));
    EXPECT_EQ(P(3)->GetFirstUpCard(), nullptr);
    EXPECT_EQ(P(3)->GetFirstUpCardPos(), -1);
    EXPECT_EQ(P(3)->GetTopCard(), nullptr);
}

TEST(StackTest, ArrivingCardsTakeTheFaceOfTheirPile) {
    CardTableDriver table;
    table.Arrange({});
    struct Case {
        const char* name;
        int pile;
        bool arrivesUp, endsUp;
    };
    const Case cases[] = {
        {"stock turns a face-up card down", 14, true, false},
        {"waste turns a face-down card up", 12, false, true},
        {"tableau keeps face down", 0, false, false},
        {"tableau keeps face up", 0, true, true},
        {"foundation keeps face up", 8, true, true},
        {"foundation keeps face down", 9, false, false},
    };
    // Each case uses two fresh cards, one placed directly and one with a tween, so the six cases
    // take ids 0 to 11 and no card is in two piles.
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card* card = C(id++);
        card->Flip(c.arrivesUp, false);
        P(c.pile)->AddCard(card);
        EXPECT_EQ(card->isUp, c.endsUp);
        EXPECT_EQ(card->stack, P(c.pile));
        Card* animated = C(id++);
        animated->Flip(c.arrivesUp, false);
        P(c.pile)->AddCardWithAnim(animated, nullptr, 0.1);
        // No frame has run since the call, so the face must be set when the tween starts, not when
        // it ends.
        EXPECT_EQ(animated->isUp, c.endsUp) << "with a tween too";
    }
}

TEST(StackTest, FanShrinksToTheHeightLimit) {
    CardTableDriver table;
    // Static values, restored on the last lines. Keep the checks in between as EXPECTs: a failing
    // ASSERT would return early and leave 46 and 20 in place for later tests.
    const float savedSpacing = Stack::defaultSpacing, savedDown = Stack::defaultFaceDownSpacing;
    Stack::defaultSpacing = 46;
    Stack::defaultFaceDownSpacing = 20;
    // Two face-down cards under five face-up ones: default height 2x20 + 4x46 + h/2.
    table.Arrange({{0, {0, 1, 25, 11, 23, 9, 21}, 2}});
    Stack* p = P(0);
    const int half = Card::height / 2;
    // The two face-down cards take 40 and the four gaps between the five face-up cards take 184,
    // so this is 224 plus half a card.
    const float defaultHeight = 2 * 20 + 4 * 46 + half;
    struct Case {
        const char* name;
        float limit;
        // The drawn height is judged apart from the default one: it decides whether the floor of
        // 15 applies to a large overflow.
        float drawnTopY;  // the top card's y before fitting
        float spacing, faceDown;
        bool changed;
    };
    const Case cases[] = {
        {"fits", defaultHeight + 10, -(2 * 20 + 4 * 46), 46, 20, false},
        {"default height over by 50, drawn fits", defaultHeight - 50, -10, 46 - 50.0f / 5, 10, true},
        {"drawn height over, small overflow", defaultHeight - 50, -(2 * 20 + 4 * 46), 46 - 50.0f / 5, 10,
         true},
        {"drawn height over, large overflow stops at 15", 100, -(2 * 20 + 4 * 46), 15, 10, true},
        {"only the default height over, large overflow goes below 15", 100, -1,
         46 - (defaultHeight - 100) / 5, 10, true},
    };
    // One pile serves all cases. The second and third both expect 46 - 50 / 5 = 36, so the
    // overflow is shared among the five face-up cards starting from the default spacing, and
    // repeated fitting does not add up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->SetSpacingMaxValue(c.limit);
        p->GetTopCard()->SetPosition({0, c.drawnTopY, 1});
        EXPECT_EQ(p->FixCardSpacing(), c.changed);
        EXPECT_FLOAT_EQ(p->GetSpacing(), c.spacing);
        EXPECT_FLOAT_EQ(p->GetFaceDownSpacing(), c.faceDown);
    }
    Stack::defaultSpacing = savedSpacing;
    Stack::defaultFaceDownSpacing = savedDown;
}

TEST(StackTest, LoadRebuildsAPileBottomToTopAndLaysItOut) {
    CardTableDriver table;
    table.Arrange({});
    // The ids carry no faces; the cards are turned up first so that the layout uses the face-up
    // spacing.
    for (int id : {5, 17, 30}) C(id)->Flip(true, false);
    P(2)->Load({5, 17, 30});
    ASSERT_EQ(P(2)->GetSize(), 3);
    // An id is (Color - 1) * 13 + Rank - 1: 5 gives rank 6 of color 1, and 30 = 2 * 13 + 4 gives
    // rank 5 of color 3.
    EXPECT_EQ(P(2)->GetCard(0)->Rank, 6);
    EXPECT_EQ(P(2)->GetCard(0)->Color, 1);
    EXPECT_EQ(P(2)->GetTopCard()->Rank, 5);
    EXPECT_EQ(P(2)->GetTopCard()->Color, 3);
    EXPECT_FLOAT_EQ(C(5)->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(C(17)->LocalPosition().y, -P(2)->GetSpacing());
    EXPECT_FLOAT_EQ(C(30)->LocalPosition().y, -2 * P(2)->GetSpacing());
}

TEST(StackTest, DownSpacingFollowsTheCardScale) {
    struct Case {
        float scale, spacing;
    };
    // 46 * 1.54 is 70.84; a scale of zero or less falls back to the unscaled 46.
    for (const Case c : {Case{1.54f, 46 * 1.54f}, Case{1, 46}, Case{0, 46}, Case{-2, 46}})
        EXPECT_FLOAT_EQ(Stack::CalculateDownSpacing(c.scale), c.spacing) << c.scale;
}
