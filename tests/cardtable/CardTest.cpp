/*
 * Checks how a single card derives its identity, judges a pile it might be placed on, saves and
 * restores its face, and behaves without a pile; it also covers the fallbacks for a stored front
 * style and draw mode. Each test builds a CardTableDriver before it looks up cards with C or piles
 * with Pile. Most tests walk a table of cases on that one driver, so whatever a row depends on,
 * such as the play-out flag or a stored preference, is set again for every row.
 */
#include <gtest/gtest.h>

#include "cardtable/AutoComplete.h"
#include "profile/SettingManager.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;

// Ids run suit by suit, 13 to a suit: suit is id / 13 + 1 and rank is id % 13 + 1. For id 20 that
// gives suit 2 and rank 8. Even suits are red.
TEST(CardTest, IdsGiveRankSuitAndColour) {
    CardTableDriver table;
    struct Case {
        int id, rank, suit;
        bool red;
    };
    const Case cases[] = {
        {0, 1, 1, false},    // ace of clubs
        {12, 13, 1, false},  // king of clubs
        {13, 1, 2, true},    // ace of hearts
        {25, 13, 2, true},   // king of hearts
        {26, 1, 3, false},   // ace of spades
        {38, 13, 3, false},  // king of spades
        {39, 1, 4, true},    // ace of diamonds
        {51, 13, 4, true},   // king of diamonds
        {20, 8, 2, true},    // eight of hearts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(C(c.id)->Id, c.id);
        EXPECT_EQ(C(c.id)->Rank, c.rank);
        EXPECT_EQ(C(c.id)->Color, c.suit);
        EXPECT_EQ(C(c.id)->Color % 2 == 0, c.red);
        EXPECT_EQ(C(c.id)->GetData(), (Card::Data{c.id, c.suit, c.rank}));
    }
    EXPECT_EQ(C(5)->GetData().ToString(), "[Card.Data] id = 5, color = 1, rank = 6");
}

TEST(CardTest, PlacementTestsAskTheRulesOnlyForFaceUpCardsOutsideThePlayOut) {
    CardTableDriver table;
    // Pile 0: face-down 4 of hearts under the black 7 of spades; pile 1: a face-down king; pile 2 empty.
    // Pile 3: red 8 of hearts face up; the red 6 of hearts lies face down on pile 4, face up on pile 5.
    table.Arrange({{0, {16, 32}, 1}, {1, {51}, 1}, {3, {20}}, {4, {18}, 1}, {5, {44}}});
    // The three answers differ on purpose. IsConnect compares the card with the pile's top and
    // ignores whether the card itself is face up; Test also wants it face up unless the play-out
    // runs. IsConnectFromFirstUpCard looks the other way round: the 9 of spades qualifies because
    // the pile's first face-up card, a red 8, could lie on it. A face-down top refuses everything,
    // even during the play-out.
    struct Case {
        const char* name;
        int card, pile;
        bool playOut, test, connect, fromFirstUp;
    };
    const Case cases[] = {
        {"red 6 on black 7", 44, 0, false, true, true, false},
        {"face-down red 6 on black 7", 18, 0, false, false, true, false},
        {"face-down red 6 during the play-out", 18, 0, true, true, true, false},
        {"anything on a face-down top", 44, 1, false, false, false, false},
        {"a face-down top during the play-out", 12, 1, true, false, false, false},
        {"a king onto an empty tableau", 12, 2, false, true, true, false},
        {"an eight onto an empty tableau", 20, 2, false, false, false, false},
        {"black 9 below the red 8 run", 34, 3, false, false, false, true},
        {"black 7 on the red 8", 32, 3, false, true, true, false},
    };
    // Both cards have to be face up, or Test would turn them down for their face and the rows
    // would prove nothing about rank and colour.
    C(12)->Flip(true, false);  // the king of clubs, face up, on no pile
    C(34)->Flip(true, false);  // the 9 of spades
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tervalo::ShareData::autoComplete->isRunning = c.playOut;
        const auto& pile = *CardTableDriver::Pile(c.pile);
        EXPECT_EQ(C(c.card)->Test(pile), c.test);
        EXPECT_EQ(C(c.card)->IsConnect(pile), c.connect);
        EXPECT_EQ(C(c.card)->IsConnectFromFirstUpCard(pile), c.fromFirstUp);
    }
    Tervalo::ShareData::autoComplete->isRunning = false;
}

// Code 2 stands for hidden whatever the face, so a hidden card's face is not part of its code, and
// loading 2 cannot restore it.
TEST(CardTest, SaveCodesAndLoad) {
    CardTableDriver table;
    Card* c = C(7);
    struct Case {
        const char* name;
        bool shown, up;
        int code;
    };
    const Case cases[] = {{"shown face up", true, true, 1},
                          {"shown face down", true, false, 0},
                          {"hidden face up", false, true, 2},
                          {"hidden face down", false, false, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c->Show(k.shown);
        c->Flip(k.up, false);
        EXPECT_EQ(c->GetSaveState(), k.code);
    }
    // Starting shown and face up makes each load visible: 2 changes only the showing, 0 then shows
    // the card and turns it down, and 7 must leave that result alone.
    c->Show(true);
    c->Flip(true, false);
    c->Load(2);
    EXPECT_FALSE(c->IsShown());
    EXPECT_TRUE(c->isUp) << "hiding leaves the face";
    c->Load(0);
    EXPECT_TRUE(c->IsShown());
    EXPECT_FALSE(c->isUp);
    c->Load(7);
    EXPECT_TRUE(c->IsShown());
    EXPECT_FALSE(c->isUp) << "an unknown code changes nothing";
}

TEST(CardTest, PileQueriesOfACardWithoutAPile) {
    CardTableDriver table;
    Card* c = C(3);
    // Takes the card out of any pile it may be in; the second call below then runs with no pile
    // and must do nothing.
    c->RemoveFromCurrentStack();
    EXPECT_EQ(c->GetStackId(), -1);
    EXPECT_FALSE(c->IsTopCard());
    EXPECT_FALSE(c->IsFirstCard());
    c->RemoveFromCurrentStack();  // nothing to do
    EXPECT_EQ(c->stack, nullptr);
}

// Styles 0 to 8 are kept, and 9 or anything negative becomes 0. The settings getter and the card's
// SetStyle must agree on this range, so both are given the same raw value.
TEST(CardTest, AStoredFrontStyleOutOfRangeFallsBackToTheDefault) {
    CardTableDriver table;
    struct Case {
        int stored, expected;
    };
    for (const Case k : {Case{0, 0}, Case{8, 8}, Case{9, 0}, Case{-1, 0}, Case{1000, 0}, Case{4, 4}}) {
        SCOPED_TRACE(k.stored);
        QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::Setting_CardFrontStyle, k.stored);
        EXPECT_EQ(Tervalo::SettingManager::Instance().GetCardFrontStyleId(), k.expected);
        C(0)->SetStyle(k.stored);
        EXPECT_EQ(C(0)->Style, k.expected);
    }
}

// Only 1 and 3 are valid, so 2 becomes 1 instead of rounding up. The player's setting and the
// running game's value are separate preferences, and each is checked with the same inputs.
TEST(CardTest, AStoredDrawModeOutOfRangeFallsBackToDrawOne) {
    CardTableDriver table;
    struct Case {
        int stored, expected;
    };
    for (const Case k : {Case{1, 1}, Case{3, 3}, Case{2, 1}, Case{0, 1}, Case{-3, 1}, Case{33, 1}}) {
        SCOPED_TRACE(k.stored);
        QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::Setting_Difficulty, k.stored);
        EXPECT_EQ(Tervalo::ShareData::GetSettingDifficulty(), k.expected);
        QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::GameData_Difficulty, k.stored);
        EXPECT_EQ(CardTableDriver::Rules().IsDrawThree(), k.expected == 3);
    }
}
