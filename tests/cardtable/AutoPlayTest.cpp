// Automatic collection of safe cards and the automatic play-out, on arranged tables.
#include <gtest/gtest.h>

#include "cardtable/AutoComplete.h"
#include "gamescene/scene/GameManager.h"
#include "profile/DogGameDataManager.h"
#include "support/CardTableDriver.h"
#include "support/ShortCardNames.h"

using testsupport::CardTableDriver;
using Placed = CardTableDriver::Placed;
using Tervalo::ShareData;

using namespace testsupport::cards;

namespace {

// Builds a run of one suit by calling the suit's function for each rank, both ends included:
// Suit(C, 1, 4) gives clubs A, 2, 3, 4. The highest rank comes last, which is the top of the pile.
// A start above the end gives an empty pile.
std::vector<int> Suit(int (*suit)(int), int from, int to) {
    std::vector<int> ids;
    for (int r = from; r <= to; ++r) ids.push_back(suit(r));
    return ids;
}

// Writes the player's stored setting. Only the chain test needs it, as the tests of single checks
// call the controller's check themselves.
void CollectionOn(bool on) {
    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_IsAutoCollection, on);
}

}  // namespace

// The bound is the lower foundation of the other colour plus two. With clubs at 4 and spades at 6
// the lower is 4, so a red 6 is just inside (4 + 2) and a red 7 is outside, although spades alone
// would allow it.
TEST(AutoCollectionTest, SafeCardsLieWithinTwoRanksOfTheOtherColoursLowerFoundation) {
    struct Case {
        const char* name;
        std::vector<Placed> foundations;
        int card;
        bool safe;
    };
    // The rule's cases are the rules core's (tests/rules); here the controller asks it.
    const std::vector<Case> cases{
        {"red 6 over clubs 4 and spades 6", {{7, Suit(C, 1, 4)}, {9, Suit(S, 1, 6)}}, H(6), true},
        {"red 7 over clubs 4 and spades 6", {{7, Suit(C, 1, 4)}, {9, Suit(S, 1, 6)}}, D(7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        auto piles = c.foundations;
        // The card lies alone on pile 0 and its own foundation is empty. A red 6 could not be
        // placed there yet still counts as safe: this check judges safety only, not whether the
        // card fits.
        piles.push_back({0, {c.card}});
        table.Arrange(piles);
        EXPECT_EQ(
            table.controller->CheckThisCardIsCanAutomaticCollectionCard(*CardTableDriver::CardAt(c.card)),
            c.safe);
    }
}

// Each case makes exactly one check and lets the move finish. The check's return value must agree
// with the table: true when a card was sent up, false when nothing moved.
TEST(AutoCollectionTest, OneCardGoesUpPerCheckFromTheTableauThenSlotEleven) {
    struct Case {
        const char* name;
        std::vector<Placed> piles;
        int collected;  // -1: none
    };
    // The first two cases offer two candidates or a blocked tableau to fix the order of search;
    // the other four must end without a move, each for a different reason.
    const std::vector<Case> cases{
        {"pile 1 before pile 4", {{1, {S(9), C(1)}, 1}, {4, {H(1)}}}, C(1)},
        {"slot 11 after the tableau", {{11, {D(1)}}, {5, {S(9)}}}, D(1)},
        {"slot 12 is never tried", {{12, {D(1)}}, {11, {S(9)}}}, -1},
        {"slot 13 is never tried", {{13, {D(1)}}}, -1},
        {"an unsafe card stays", {{0, {S(3)}}}, -1},
        {"a covered safe card stays", {{2, {H(1), S(9)}}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        table.Arrange(c.piles);
        // Read after the table is arranged, so the difference below is the collected card's move
        // alone.
        const int steps = CardTableDriver::Score().step;
        EXPECT_EQ(table.controller->CheckAutomaticCollectionCard(), c.collected >= 0);
        table.FinishMoves();
        if (c.collected >= 0) {
            // The expected pile is 7 for clubs and diamonds alike: with all foundations empty, an
            // Ace goes to the first one and not to a pile tied to its suit.
            EXPECT_EQ(CardTableDriver::CardAt(c.collected)->GetStackId(), 7);
            EXPECT_EQ(CardTableDriver::Score().step, steps + 1);
        }
        EXPECT_FALSE(table.controller->onTapped.has_value());
    }
}

// Every case starts with no clubs up and the Ace of clubs free on pile 2, so a chain could begin
// at once. Only the first case puts a card on a foundation: the Ace lands, then 2, then 3, which
// is still safe because the red foundations stand at 1 and 1 + 2 = 3. The other cases must leave
// the count at 0.
TEST(AutoCollectionTest, ALandingOnAFoundationStartsAChainThatOtherMovesNeverStart) {
    // Clubs A-3 spread over three piles, the red Aces up so that a black 3 is safe; a red 8 on a black 9
    // may move between tableau piles.
    const std::vector<Placed> position{{0, {C(3)}}, {1, {C(2)}},          {2, {D(9), C(1)}, 1},
                                       {3, {S(9)}}, {4, {C(9), H(8)}, 1}, {5, {S(10)}},
                                       {8, {H(1)}}, {10, {D(1)}},         {14, {S(12)}}};
    struct Case {
        const char* name;
        std::function<void(CardTableDriver&)> act;
        int clubsUp;  // cards on the clubs foundation afterwards
    };
    const std::vector<Case> cases{
        {"the Ace landing collects 2 and 3 after it",
         [](CardTableDriver& t) { t.Move(CardTableDriver::CardAt(C(1)), CardTableDriver::Pile(7)); }, 3},
        {"a tableau move starts nothing",
         [](CardTableDriver& t) { t.Move(CardTableDriver::CardAt(H(8)), CardTableDriver::Pile(3)); }, 0},
        {"a stock draw starts nothing", [](CardTableDriver& t) { t.TouchStock(); }, 0},
        {"an undo starts nothing",
         [](CardTableDriver& t) {
             // The move has to settle before it is undone, so this case covers both a finished
             // tableau move and its reversal.
             t.Move(CardTableDriver::CardAt(H(8)), CardTableDriver::Pile(3));
             t.Settle();
             t.Undo();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        // The setting is on in every case, so a count of 0 comes from the kind of move and not
        // from collection being switched off.
        CollectionOn(true);
        table.Arrange(position);
        c.act(table);
        // Two seconds of frames leave room for three flights in a row, and in the other cases for
        // an unwanted chain to show itself.
        for (int i = 0; i < 120; ++i) testsupport::StepFrames(1);
        EXPECT_EQ(CardTableDriver::Pile(7)->GetSize(), c.clubsUp);
        EXPECT_FALSE(table.manager->isCardMoving);
    }
}

namespace {

// Every tableau card face up: the play-out's opening condition; the rest of each suit lies in the stock.
std::vector<Placed> EndGame(std::vector<int> stock) {
    // The foundations hold 36 cards and the tableau 8, so the caller must pass exactly the 8 cards
    // left over for a full deck of 52. With one missing or doubled the suits could not be
    // completed.
    return {{7, Suit(C, 1, 9)},  {8, Suit(H, 1, 10)},   {9, Suit(S, 1, 8)},  {10, Suit(D, 1, 9)},
            {0, {C(13), H(12)}}, {1, {S(13)}},          {2, {H(11), C(10)}}, {3, {D(13)}},
            {4, {C(12), D(11)}}, {14, std::move(stock)}};
}

}  // namespace

// Three cards can go up before any draw: C10, then H11 beneath it, then H12. After that D11 waits
// for D10, C12 for C11 and the kings for their queens, so the play-out can only go on by drawing.
TEST(AutoCompleteTest, PlaysOutToTheWinDrawingFromTheStockInBothDrawModes) {
    // Left in the stock: S9 S10 S11 S12 D10 D12 C11 H13; none of them fits before some are drawn.
    const std::vector<int> stock{S(9), D(10), S(10), S(11), D(12), C(11), S(12), H(13)};
    for (int drawMode : {1, 3}) {
        SCOPED_TRACE("draw " + std::to_string(drawMode));
        CardTableDriver table;
        table.Arrange(EndGame(stock), drawMode);
        // The expected score below works out the time bonus from the draw mode, so the difficulty
        // is given the same number.
        CardTableDriver::Logic().diffculty = drawMode;
        // Cards already up have earned their points.
        for (int f = 7; f <= 10; ++f)
            for (auto* c : CardTableDriver::Pile(f)->GetAllCards())
                CardTableDriver::Score().AddScoreCard(0, *c);
        // The marked card starts in the stock, so it has to be drawn and played before its food
        // can be given.
        CardTableDriver::CardAt(S(9))->SetCardDogFood();
        int foodPosts = 0;
        Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::UI_Top_PlayGetDogFoodTweenAnim, [&](const auto&) { ++foodPosts; }, true);
        // Counts only the messages that carry no data; a move message with data does not add to
        // the number.
        int moves = 0;
        Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::Game_Card_Move, [&](const auto& m) { moves += !m.HasData(); }, true);
        auto& play = *ShareData::autoComplete;
        // Raised by hand so that the check after the start can see it being cleared.
        play.showAutoButton = true;
        const int stepsBefore = CardTableDriver::Score().step;
        play.Start();
        EXPECT_TRUE(play.isRunning);
        EXPECT_FALSE(play.showAutoButton);
        EXPECT_TRUE(CardTableDriver::Rules().IsAutoPlay());
        play.Start();  // ignored while it runs
        // The limit of 1,800 frames, 30 s of game time, keeps a play-out that never ends from
        // hanging the test. The assertion after it then stops the remaining checks.
        for (int i = 0; i < 60 * 30 && play.isRunning; ++i) testsupport::StepFrames(1);
        ASSERT_TRUE(CardTableDriver::Logic().isWin);
        EXPECT_FALSE(play.isRunning);
        EXPECT_FALSE(CardTableDriver::Rules().IsAutoPlay());
        for (int f = 7; f <= 10; ++f) EXPECT_EQ(CardTableDriver::Pile(f)->GetSize(), 13);
        EXPECT_EQ(moves, 1) << "one closing message";
        EXPECT_EQ(foodPosts, 1) << "the food card gives its food once";
        EXPECT_EQ(CardTableDriver::CardAt(S(9))->GetCardDogFoodState(), 2);
        // 36 cards were up at the start, so 16 are played. Each played card takes one step, and
        // whatever remains of the step count must be draws. The number of draws is derived, not
        // fixed, because it differs with the draw mode.
        const int played = 52 - (9 + 10 + 8 + 9);
        const int draws = CardTableDriver::Score().step - stepsBefore - played;
        EXPECT_GT(draws, 0);
        // 1000 + 100 for each card played, 5 off per draw, and the win's time bonus.
        EXPECT_EQ(CardTableDriver::Score().GetScore(),
                  1000 + 100 * played - 5 * draws +
                      Tervalo::GameManager::TimeBonus(drawMode, CardTableDriver::Score().GetTime()));
        EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Complete);
    }
}

// Diamonds stand at J and clubs at Q, so D12 and C13 both fit at once, while D13 in the waste has
// to wait for D12. That gives a point with two cards played and one left, where steps and undo
// records can be compared.
TEST(AutoCompleteTest, EachPlayedCardIsOneMoveAndOneUndoRecord) {
    CardTableDriver table;
    table.Arrange({{7, Suit(C, 1, 12)},
                   {8, Suit(H, 1, 13)},
                   {9, Suit(S, 1, 13)},
                   {10, Suit(D, 1, 11)},
                   {0, {D(12)}},
                   {1, {C(13)}},
                   {12, {D(13)}}});
    ShareData::autoComplete->Start();
    // Stop short of the win, which empties the history: after two cards, one is left.
    for (int i = 0; i < 60 && CardTableDriver::Pile(0)->GetSize() + CardTableDriver::Pile(1)->GetSize() > 0;
         ++i)
        testsupport::StepFrames(1);
    EXPECT_EQ(CardTableDriver::Score().step, 2);
    EXPECT_EQ(CardTableDriver::Records().Count(), 2u);
    EXPECT_NE(CardTableDriver::CardAt(D(13))->GetStackId(), 10) << "the waste card comes after the tableau's";
    // The one remaining card, D13, now goes up and completes the last suit.
    for (int i = 0; i < 60 && !CardTableDriver::Logic().isWin; ++i) testsupport::StepFrames(1);
    EXPECT_TRUE(CardTableDriver::Logic().isWin);
}

// With every foundation empty neither C5 nor H9 can go up, and there is no stock to draw from, so
// the play-out has no move from its very first try.
TEST(AutoCompleteTest, EndsWhenNothingFitsAndTheStockIsEmpty) {
    CardTableDriver table;
    table.Arrange({{0, {C(5)}}, {11, {H(9)}}});
    auto& play = *ShareData::autoComplete;
    // Unlike in the winning play-out, every move message counts here, with data or without.
    int moves = 0;
    Tervalo::EventManager::Instance().AddListener(
        Tervalo::MsgType::Game_Card_Move, [&](const auto&) { ++moves; }, true);
    play.Start();
    testsupport::StepFrames(2);
    EXPECT_FALSE(play.isRunning);
    EXPECT_FALSE(CardTableDriver::Rules().IsAutoPlay()) << "the table is the player's again";
    EXPECT_EQ(moves, 0) << "no after-move message that would only offer the same play-out";
    EXPECT_GE(Tervalo::UIRetry::shownCount, 1) << "the stuck table gets the retry dialog";
    EXPECT_FALSE(CardTableDriver::Logic().isWin);
}
