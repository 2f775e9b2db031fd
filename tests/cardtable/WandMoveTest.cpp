// One use of the magic wand on the fixed clock: entry, the move, the animation's phases, pauses in every
// phase, the fallback when the solver has nothing, and the end messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cardtable/FoundationLanding.h"
#include "cardtable/GameSaveData.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/GameVirtualDataController.h"
#include "cardtable/MagicMoveAnim.h"
#include "cardtable/MagicMoveCard.h"
#include "cardtable/UICardAnimCallback.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/PlayerManager.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"
#include "support/LogCapture.h"
#include "support/TablePosition.h"
#include "support/WandDriver.h"

using Tervalo::MsgType;
using testsupport::CardId;
using testsupport::CardTableDriver;
using testsupport::PileText;
using testsupport::Position;
using testsupport::WandDriver;

namespace {

// Looks the card up by its name at each call, so a check made after a move reads the pile and face
// the card has by then.
Tervalo::Card* C(const char* name) {
    return CardTableDriver::CardAt(CardId(name));
}

// The solver lays the hidden 8C on the 9H (a red 7 follows).
const std::vector<PileText> kEightOnNine = {{0, "9H"}, {1, "8C | 4D"}, {2, "7D"}};

// Frames of the fixed clock at which each phase begins, counted from the press.
constexpr int kWandHidden = 101;    // 1.683 s
// 18 frames, or 0.3 s, lie between the figure going and the card changing piles: 101 + 18 = 119.
constexpr int kCardMoves = 119;     // 1.983 s
// The copy lifts for 24 frames, or 0.4 s, before it starts to turn: 119 + 24 = 143.
constexpr int kRevealStarts = 143;  // 2.383 s

// The wand driver is built on the table, so the table must stay declared before it; the table is
// then also destroyed after it.
struct WandFixture : ::testing::Test {
    CardTableDriver table;
    WandDriver wand{table};
    void SetUp() override {
        table.Arrange(Position(kEightOnNine));
        CardTableDriver::Records().Add({C("7D")});  // an undo entry that the wand must clear
    }
};

}  // namespace

// Each phase change is pinned to its frame by stepping to one frame short of it, checking the old
// state, and then stepping once more: 100 + 1 = 101, then 17 + 1 = 18 more for 119, then 23 + 1 =
// 24 more for 143. The checks must stay in time order, since every step moves the one shared clock
// on.
TEST_F(WandFixture, TimelineOfOneUse) {
    wand.Use();
    // At the press: the start, the wand spent, the tip, the figure over the card, the dimming ready.
    ASSERT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveStart), 1);
    ASSERT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 1);
    EXPECT_TRUE(wand.Last(MsgType::UI_Menu_UseMagicRefreshData)->flag);
    ASSERT_EQ(wand.Count(MsgType::UI_Top_ShowDialogPop), 1);
    EXPECT_EQ(wand.Last(MsgType::UI_Top_ShowDialogPop)->text, "Magic wand used");
    EXPECT_TRUE(wand.Controller().IsMagicMoving());
    // One move is still owed while the figure waves. The count falls to 0 by the frame in which
    // the card changes piles, checked below.
    EXPECT_EQ(wand.Controller().remainMagicMove, 1);
    EXPECT_TRUE(wand.anim->MagicStickGo->activeSelf());
    EXPECT_TRUE(wand.anim->BgImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(wand.anim->BgImage->alpha(), 0);
    // The press alone moves no card: the 8C stays on pile 1 until frame 119.
    EXPECT_EQ(C("8C")->GetStackId(), 1);

    wand.Step(kWandHidden - 1);
    EXPECT_TRUE(wand.anim->MagicStickGo->activeSelf());
    wand.Step();
    EXPECT_FALSE(wand.anim->MagicStickGo->activeSelf()) << "the figure goes at 1.683 s";

    wand.Step(kCardMoves - kWandHidden - 1);
    EXPECT_EQ(C("8C")->GetStackId(), 1);
    wand.Step();
    // 1.983 s: the card lies on its new pile face up, hidden behind its copy, which shows the back.
    EXPECT_EQ(C("8C")->GetStackId(), 0);
    EXPECT_TRUE(C("8C")->isUp);
    // From here until the copy lands, the real card and its copy stand for the same card. The real
    // one must stay hidden, or the reveal would be given away by the face-up card behind it.
    EXPECT_FALSE(C("8C")->IsShown());
    EXPECT_EQ(wand.Controller().remainMagicMove, 0);
    ASSERT_EQ(wand.anim->showingCards.size(), 1u);
    const auto* copy = wand.anim->showingCards.front();
    EXPECT_EQ(copy->CardComponent, C("8C"));
    EXPECT_TRUE(copy->CardBackImage->gameObject().activeSelf());
    EXPECT_EQ(wand.Count(MsgType::Game_Card_Move), 0) << "a wand move reports nothing when it lands";

    wand.Step(kRevealStarts - kCardMoves - 1);
    EXPECT_FALSE(copy->MAnimation->isPlaying());
    wand.Step();
    // 2.383 s: the reveal plays over the dimming table.
    EXPECT_TRUE(copy->MAnimation->isPlaying());
    // Six frames are 0.1 s into the reveal; the dimming, which stood at 0 at the press, must have
    // passed 0.4 by then.
    wand.Step(6);
    EXPECT_GT(wand.anim->BgImage->alpha(), 0.4f);

    wand.RunToEnd();
    ASSERT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveEnd), 1);
    const auto* end = wand.Last(MsgType::Game_Card_Move);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->stackId, 0);
    EXPECT_TRUE(end->isMagic);
    // The end comes when the copy has landed: the reveal's event, then a 0.2 s flight.
    const int revealEvent = static_cast<int>(0.15 * 60);
    // The sum is 143 + 9 + 12 = 164 frames from the press: the reveal's event comes 0.15 s in, and
    // 0.2 s of flight are 12 frames. One frame either way is allowed for rounding to whole frames.
    EXPECT_NEAR(end->frame, kRevealStarts + revealEvent + 12, 1);
    // The move report and the menu's end message belong to one moment, so they must carry the same
    // frame number.
    EXPECT_EQ(wand.Last(MsgType::UI_Menu_HandleMagicMoveEnd)->frame, end->frame);

    EXPECT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 1) << "exactly one wand";
    // The entry that SetUp put into the undo history must be gone: a wand move cannot be taken
    // back, nor can the moves before it.
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
    EXPECT_FALSE(wand.Controller().IsMagicMoving());
    EXPECT_TRUE(C("8C")->IsShown());
    EXPECT_EQ(C("8C")->GetStackId(), 0);
    EXPECT_EQ(CardTableDriver::Pile(1)->GetTopCard(), C("4D"));  // the card above it stayed
    EXPECT_TRUE(wand.AtRest());
}

// The parameter is the number of frames stepped between the press and the pause.
class WandPause : public WandFixture, public ::testing::WithParamInterface<int> {};

// The name is picked by the parameter's position, not by its value. The five names must therefore
// stay in the order of the values in the instantiation below, and a further value needs a further
// name, or the index runs past the array.
std::string PhaseName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Wand", "Gap", "Lift", "Reveal", "Flight"};
    return names[info.index];
}

// A pause in each phase: the move is made (at once if it had not been), exactly one wand is spent, the
// history is empty, the animation is put away, and the use still ends with its end messages exactly once.
TEST_P(WandPause, EveryPhaseEndsTheUseOnce) {
    const int pauseFrame = GetParam();
    wand.Use();
    wand.Step(pauseFrame);
    // Read before the pause, so that it tells which phase was interrupted and not what the pause
    // made of it.
    const bool flying = wand.anim->IsReturnFlying();
    // The reveal's event comes at frame 143 + 9 = 152. A pause at 146 still catches the copy
    // turning, while one at 157 catches it in flight.
    EXPECT_EQ(flying, pauseFrame > kRevealStarts + 9) << "only the last phase pauses a flight under way";
    // No frame is stepped between here and the end of the pause, so everything checked in between
    // has to be done within the pause call itself and may not wait for the next update.
    platform::World::Instance().SetPaused(true);
    EXPECT_FALSE(wand.Controller().IsMagicMoving());
    EXPECT_EQ(C("8C")->GetStackId(), 0);
    EXPECT_TRUE(C("8C")->IsShown()) << "the real card shows at its place at once";
    // A flight that has begun is the one thing a pause may leave unfinished; in the earlier phases
    // the animation is put away at once.
    EXPECT_TRUE(wand.AtRest() || flying);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveEnd), 0) << "nothing is reported while paused";
    platform::World::Instance().SetPaused(false);
    // A use cut short has nothing left to play, so its end message comes with the resume, before
    // any frame is stepped. A paused flight is left out here because its end may still have to
    // wait for the copy to land; the run to the end below covers it.
    if (!flying) {
        EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveEnd), 1)
            << "a use cut short ends on coming back";
    }

    wand.RunToEnd();
    // One more second of frames after the end, so that a late second end message or a second wand
    // spent would show up in the counts.
    wand.Step(60);
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 1);
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveEnd), 1);
    // An ASSERT and not an EXPECT, because the lines after it dereference the last message of this
    // type.
    ASSERT_EQ(wand.Count(MsgType::Game_Card_Move), 1);
    EXPECT_EQ(wand.Last(MsgType::Game_Card_Move)->stackId, 0);
    EXPECT_TRUE(wand.Last(MsgType::Game_Card_Move)->isMagic);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
    EXPECT_TRUE(C("8C")->IsShown());
    EXPECT_TRUE(C("8C")->isUp);
    EXPECT_TRUE(wand.AtRest());
    EXPECT_EQ(wand.Controller().magicMoveCoro, 0u);
}

// The pauses fall at frames 1, 106, 129, 146 and 157 after the press, one inside each phase. They
// are derived from the phase constants, so they move along when a phase's start is changed there.
INSTANTIATE_TEST_SUITE_P(Phases, WandPause,
                         ::testing::Values(1,                  // the figure waves
                                           kWandHidden + 5,    // the figure has gone, the card not yet moved
                                           kCardMoves + 10,    // the copy lifts
                                           kRevealStarts + 3,  // the reveal turns the copy
                                           kRevealStarts + 14  // the copy flies back
                                           ),
                         PhaseName);

// The undo entry from SetUp survives here, which shows that clearing the history belongs to a wand
// in use and not to the pause as such.
TEST_F(WandFixture, PauseWhileIdleChangesNothing) {
    wand.Pause();
    EXPECT_TRUE(wand.posted.empty());
    EXPECT_TRUE(CardTableDriver::Records().CheckCanUndo());
    EXPECT_EQ(C("8C")->GetStackId(), 1);
}

// The second press comes at frame 30, while the figure waves, and the third at 30 + 124 = 154,
// between the reveal's event at 152 and the landing at about 164. Neither may start a new use,
// spend another wand or make another move.
TEST_F(WandFixture, SecondPressWhileTheWandWorksIsIgnored) {
    wand.Use();
    wand.Step(30);
    wand.Use();
    wand.Step(kCardMoves + 5);
    wand.Use();  // the copy is on show
    wand.RunToEnd();
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveStart), 1);
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 1);
    EXPECT_EQ(wand.Count(MsgType::Game_Card_Move), 1);
}

// Each refused row breaks a single condition and leaves the others in order, so a check dropped
// from the wand's entry fails exactly one row. The won deal keeps the state Playing for that
// reason, to test the win flag by itself.
TEST_F(WandFixture, RefusedOutsidePlayAndAcceptedRightAfterTheDeal) {
    struct Case {
        const char* name;
        Tervalo::GameState state;
        bool won;
        bool autoPlay;
        bool accepted;
    };
    const Case cases[] = {
        {"before a deal", Tervalo::GameState::UnStart, false, false, false},
        {"after the deal is complete", Tervalo::GameState::Complete, false, false, false},
        {"a won deal", Tervalo::GameState::Playing, true, false, false},
        {"while the rules auto-play", Tervalo::GameState::Playing, false, true, false},
        {"dealt, no move yet", Tervalo::GameState::Started, false, false, true},
        {"in play", Tervalo::GameState::Playing, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted rows really move the 8C, so the position is laid anew and the recorded
        // messages are dropped before each press.
        table.Arrange(Position(kEightOnNine));
        wand.posted.clear();
        // State and flags are set after the arranging, so that what the arranging leaves in them
        // does not decide the row.
        CardTableDriver::Logic().state = c.state;
        CardTableDriver::Logic().isWin = c.won;
        CardTableDriver::Rules().SetAutoPlay(c.autoPlay);
        wand.Use();
        EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveStart), c.accepted ? 1 : 0);
        EXPECT_EQ(wand.Controller().IsMagicMoving(), c.accepted);
        // Both flags are put back before the frames run, so the run to the end sees neither
        // auto-play nor a win.
        CardTableDriver::Rules().SetAutoPlay(false);
        CardTableDriver::Logic().isWin = false;
        wand.RunToEnd();
    }
}

TEST_F(WandFixture, RefusedWhileACardMoves) {
    // Pile 3 is empty and takes only kings, so the seven is turned away.
    table.Move(C("7D"), CardTableDriver::Pile(3));  // an illegal drop still slides the card home
    // Without a card under way the refusal below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(wand.Controller().IsCardMoving());
    wand.Use();
    EXPECT_TRUE(wand.posted.empty());
}

// The press gets as far as the start message and ends there: no move is owed, the 8C stays where
// it is, and the undo history keeps its entry.
TEST_F(WandFixture, DuringThePlayOutNothingMovesAndNoWandIsSpent) {
    table.manager->isAutoComplete = true;
    wand.Use();
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveStart), 1);
    EXPECT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 0);
    EXPECT_FALSE(wand.Controller().IsMagicMoving());
    EXPECT_EQ(wand.Controller().remainMagicMove, 0);
    EXPECT_EQ(C("8C")->GetStackId(), 1);
    EXPECT_TRUE(CardTableDriver::Records().CheckCanUndo());
    EXPECT_TRUE(wand.AtRest());
}

// When the solver has nothing, the next card of the least advanced foundation goes up, wherever it lies.
TEST(WandFallbackTest, NextCardOfTheLeastAdvancedFoundation) {
    struct Case {
        const char* name;
        std::vector<PileText> piles;
        const char* card;
        int pile;
        int searched;  // piles searched up to the find: the tableau below its face-up cards, then the waste
                       // and stock, then the whole tableau
    };
    // The searched counts follow from the order of the search: seven tableau piles below their
    // face-up cards, then the four piles 11 to 14, then the tableau once more. A card in the stock
    // is thus found at the 7 + 4 = 11th pile, and one lying face up on pile 0 at the 12th. The
    // piles other than the foundations are chosen so that no solver move opens a follow-up.
    const Case cases[] = {
        {"all foundations empty: the ace of clubs onto foundation 7",
         {{0, "9H"}, {1, "AC | 4D"}, {2, "AH | 5S"}},
         "AC",
         7,
         2},
        {"the fewest cards, the lowest pile among equals",
         {{7, "AC 2C"}, {8, "AH"}, {9, "AS"}, {10, "AD 2D"}, {0, "2H 2S | 9C"}},
         "2H",
         8,
         1},
        {"an empty foundation wants an ace of a suit no foundation holds",
         {{7, "AC"}, {9, "AH"}, {10, "AD"}, {0, "AS | 9C"}},
         "AS",
         8,
         1},
        {"from under face-down cards",
         {{7, "AC"}, {8, "AH 2H"}, {9, "AS 2S"}, {10, "AD 2D"}, {0, "2C 7D | 9H"}, {14, "5S"}},
         "2C",
         7,
         1},
        {"from anywhere in the stock",
         {{7, "AC"}, {8, "AH 2H"}, {9, "AS 2S"}, {10, "AD 2D"}, {0, "9H 8S"}, {14, "5S 2C 4H"}},
         "2C",
         7,
         11},
        {"from under face-up cards, which stay on their pile",
         {{7, "AC"}, {8, "AH 2H"}, {9, "AS 2S"}, {10, "AD 2D"}, {0, "6S | 2C 10H"}},
         "2C",
         7,
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        WandDriver wand(table);
        table.Arrange(Position(c.piles));
        // If the solver found a move, the wand would make that one and the fallback would never
        // run.
        ASSERT_FALSE(Tervalo::GameVirtualDataController::Instance().MagicMoveCalculatorCard(
            Tervalo::ShareData::stacks, 52))
            << "the case must leave the solver without a move";
        // The source pile and its other cards are noted before the press, because the card's own
        // stack pointer names the foundation afterwards. The list is a copy, so taking the card
        // out of it leaves the pile alone.
        Tervalo::Stack* from = C(c.card)->stack;
        std::vector<Tervalo::Card*> rest = from->GetAllCards();
        std::erase(rest, C(c.card));
        // Capturing starts only after the arranging and the trial call to the solver, so the lines
        // counted below come from the wand's use.
        testsupport::LogCapture log;
        wand.Use();
        wand.RunToEnd();
        EXPECT_EQ(C(c.card)->GetStackId(), c.pile);
        EXPECT_EQ(from->GetAllCards(), rest) << "only the one card leaves its pile";
        ASSERT_EQ(wand.Count(MsgType::Game_Card_Move), 1);
        EXPECT_EQ(wand.Last(MsgType::Game_Card_Move)->stackId, c.pile);
        int searched = 0;
        // Each line with the 0 marker counts as one pile searched, and the first line with the 1
        // marker, the find, ends the count. The pile that held the card is included: an ace found
        // in pile 1 gives 2.
        for (const auto& line : log.lines) {
            if (line.text.find("=0=tmpRank==") != std::string::npos) ++searched;
            if (line.text.find("=1=tmpRank==") != std::string::npos) break;
        }
        EXPECT_EQ(searched, c.searched);
        // The logged count is the foundation's size before the landing, hence the size now less
        // one. For the 2H, which goes onto the lone AH, the line reads index 8, count 1, rank 2.
        const std::string target = "==index==" + std::to_string(c.pile) + "==count==" +
                                   std::to_string(CardTableDriver::Pile(c.pile)->GetSize() - 1) +
                                   "==tmpRank==" + std::to_string(C(c.card)->Rank) +
                                   "==tmpColor==" + std::to_string(C(c.card)->Color);
        EXPECT_TRUE(log.Contains(target)) << target;
    }
}

namespace {
// The king of diamonds is the only card not on its foundation, and it lies in the stock: the solver has
// nothing (no follow-up), so the fallback lays it, and that move wins the deal.
const std::vector<PileText> kLastCardInTheStock = {{7, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
                                                   {8, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"},
                                                   {9, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
                                                   {10, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD"},
                                                   {14, "KD"}};
}  // namespace

// The last card laid by the wand wins the deal however the use ends: played out, cut short by a pause in
// any phase, or with no copy left to show it.
TEST(WandEndTest, TheWinningMoveIsSeenAsAWin) {
    struct Case {
        const char* name;
        int pauseFrame;  // -1: no pause
        bool emptyPool;
    };
    // The pauses fall at frames 10, 119 + 5 = 124 and 143 + 3 = 146. In the first of them the card
    // has not moved yet, so the pause has to make the winning move itself; in the other two the
    // move is made and only the show is cut short.
    const Case cases[] = {
        {"played out", -1, false},
        {"paused while the figure waves", 10, false},
        {"paused while the copy lifts", kCardMoves + 5, false},
        {"paused during the reveal", kRevealStarts + 3, false},
        {"no copy left in the pool", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each row, since the win count has to come out as exactly 1.
        CardTableDriver table;
        WandDriver wand(table);
        table.Arrange(Position(kLastCardInTheStock));
        testsupport::LogCapture log;
        // With the pool empty the animation can only log an error. The move, the win and the end
        // message must not depend on a copy being there.
        if (c.emptyPool) wand.anim->MagicMoveCards.clear();
        wand.Use();
        if (c.pauseFrame >= 0) {
            wand.Step(c.pauseFrame);
            wand.Pause();
        }
        wand.RunToEnd();
        EXPECT_EQ(C("KD")->GetStackId(), 10);
        EXPECT_TRUE(C("KD")->IsShown());
        EXPECT_TRUE(CardTableDriver::Logic().isWin);
        // The win must be noticed once, although both the move and the end of the use could lead
        // to the check for it.
        EXPECT_EQ(table.manager->winCount, 1);
        EXPECT_EQ(wand.Count(MsgType::UI_Menu_HandleMagicMoveEnd), 1) << "the menu gets its end message";
        EXPECT_FALSE(wand.Controller().IsMagicMoving());
        EXPECT_EQ(wand.Count(MsgType::UI_Menu_UseMagicRefreshData), 1);
        if (c.emptyPool) {
            EXPECT_TRUE(log.Contains("AddCard error,MagicMoveCards.Count:0"));
        }
    }
}

TEST(WandEndTest, TheEntrysActionRunsOnceAtTheEnd) {
    CardTableDriver table;
    WandDriver wand(table);
    table.Arrange(Position(kEightOnNine));
    int runs = 0;
    // Starts at -1 to tell an action that never ran from one that ran before the report, which
    // would leave 0.
    int endsBefore = -1;
    wand.Use(false, [&] {
        ++runs;
        endsBefore = wand.Count(MsgType::Game_Card_Move);
    });
    EXPECT_FALSE(wand.Last(MsgType::UI_Menu_UseMagicRefreshData)->flag) << "no refresh asked";
    wand.RunToEnd();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(endsBefore, 1) << "after the after-move report";
}

TEST(WandAnimationTest, AFoundationLandingShowsWhenTheCopyLandsNotWhenTheCardMoves) {
    CardTableDriver table;
    WandDriver wand(table);
    table.Arrange(Position(kLastCardInTheStock));
    auto landing = [] {
        // The burst is an object under the foundation pile, found by its name; it exists only
        // while it plays.
        return CardTableDriver::Pile(10)->gameObject().Find(Tervalo::FoundationLanding::kObjectName) !=
               nullptr;
    };
    wand.Use();
    // One frame after the move the king already counts as lying on the foundation, but the player
    // still sees only the copy's back, so a burst now would come too early.
    wand.Step(kCardMoves + 1);
    EXPECT_EQ(C("KD")->GetStackId(), 10);
    EXPECT_FALSE(landing());
    wand.RunToEnd();
    EXPECT_TRUE(landing());
    // Half a second is enough for the burst to remove itself, with no call from the wand.
    wand.Step(30);
    EXPECT_FALSE(landing()) << "the burst goes away by itself";
}

TEST(WandAnimationTest, AFaceUpWasteCardShowsItsBackFirst) {
    CardTableDriver table;
    WandDriver wand(table);
    // The 7D is the follow-up that makes laying the 8C on the 9H worth a move to the solver.
    table.Arrange(Position({{0, "9H"}, {1, "7D"}, {11, "8C"}}));
    ASSERT_TRUE(C("8C")->isUp);
    wand.Use();
    wand.Step(kCardMoves + 1);
    ASSERT_EQ(wand.anim->showingCards.size(), 1u);
    const auto* copy = wand.anim->showingCards.front();
    EXPECT_TRUE(copy->CardBackImage->gameObject().activeSelf());
    // 120 + 34 = 154, two frames after the reveal's event at 152 and before the landing, so the
    // copy is still on show and can be read.
    wand.Step(kRevealStarts - kCardMoves + 10);  // past the reveal's event
    EXPECT_FALSE(copy->CardBackImage->gameObject().activeSelf());
    wand.RunToEnd();
    EXPECT_EQ(C("8C")->GetStackId(), 0);
}

TEST(WandAnimationTest, ALayoutRescalesThePoolAndSizesTheRow) {
    CardTableDriver table;
    WandDriver wand(table);
    // Both layouts run on the same table, so the second pass also shows that the pool's scale is
    // set anew and not left over from the first.
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        table.controller->Layout(landscape);
        const float scale = C("AC")->Rect().localScale().x;
        EXPECT_FLOAT_EQ(wand.anim->cardScale, scale);
        for (const auto* copy : wand.anim->MagicMoveCards)
            EXPECT_FLOAT_EQ(platform::RectTransform::Of(copy->gameObject()).localScale().x, scale);
        wand.anim->SetCardsParentRtSize(2);
        // Each place in the row is w wide with a gap of 15 between two places. With w = 100, a row
        // of two is 2 * 100 + 15 = 215 wide and the centres lie at 50 and 165.
        const float w = wand.anim->cardSize * scale * 1.5f;
        EXPECT_FLOAT_EQ(wand.anim->CardsParent->sizeDelta().x, 2 * w + 15);
        EXPECT_FLOAT_EQ(wand.anim->CardPosList[0]->anchoredPosition().x, 0.5f * w);
        EXPECT_FLOAT_EQ(wand.anim->CardPosList[1]->anchoredPosition().x, 1.5f * w + 15);
        wand.anim->Relsease();
    }
}

// A pause saves the game with the wand's card already in its new place and nothing to undo.
TEST(WandEndTest, APauseSavesTheMovedCard) {
    CardTableDriver table;
    WandDriver wand(table);
    std::mt19937 rng(11);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 1);
    wand.Use();
    // Frame 30 lies well before the move at 119, so the card can be in its new place only because
    // the pause put it there before saving.
    wand.Step(30);
    wand.Pause();
    ASSERT_EQ(wand.Count(MsgType::Game_Card_Move), 1);
    // The solver chooses the pile on this shuffled deal, so the test takes it from the move report
    // and does not fix it.
    const int pile = wand.Last(MsgType::Game_Card_Move)->stackId;
    const auto saved = Tervalo::GameSaveData::Load();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->records.empty());
    EXPECT_EQ(saved->stacks[static_cast<size_t>(pile)], CardTableDriver::Pile(pile)->GetSaveData());
    // The wand counts as play: the saved state is Playing and not the Started of a deal without a
    // move.
    EXPECT_EQ(Tervalo::GameSaveHelper::GetGameState(), static_cast<int>(Tervalo::GameState::Playing));
}

TEST(WandEndTest, TheFirstGamesWandUseIsReported) {
    for (int playTime : {1, 2}) {
        SCOPED_TRACE("deals started: " + std::to_string(playTime));
        CardTableDriver table;
        WandDriver wand(table);
        table.Arrange(Position(kEightOnNine));
        // The play count is set and the log emptied after the arranging, so only what the wand's
        // use sends is counted. The event is due once in the first game and not at all in the
        // second.
        Tervalo::PlayerManager::Instance().PlayTime = playTime;
        Tervalo::MyGameAnalytics::ClearSent();
        wand.Use();
        wand.RunToEnd();
        const auto& sent = Tervalo::MyGameAnalytics::Sent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "Game1_classic_props_magic"), playTime == 1 ? 1 : 0);
    }
}

// Each clip event is matched by its function name and runs the one callback that belongs to it.
// The result tells whether the name was known, so an unknown name gives false and runs nothing.
TEST(WandAnimationTest, ClipEventsReachTheirCallbacks) {
    testsupport::WorldFixtureGuard world;
    auto* relay =
        platform::World::Instance().CreateObject("Card")->AddComponent<Tervalo::UICardAnimCallback>();
    std::string ran;
    relay->shakeCallback = [&] { ran += "shake "; };
    relay->flipCallback = [&] { ran += "flip "; };
    relay->jumpCallback = [&] { ran += "jump "; };
    relay->magicMoveShow = [&] { ran += "show "; };
    for (const char* name : {"OnShakeStop", "OnFlipStop", "OnJumpStop", "MagicMoveShow"}) {
        platform::AnimationEvent event;
        event.function = name;
        EXPECT_TRUE(relay->OnAnimationEvent(event)) << name;
    }
    platform::AnimationEvent other;
    other.function = "OnHalf";
    EXPECT_FALSE(relay->OnAnimationEvent(other));
    EXPECT_EQ(ran, "shake flip jump show ");
    relay->flipCallback = nullptr;
    relay->OnFlipStop();  // nothing set: nothing happens
    EXPECT_EQ(ran, "shake flip jump show ");
}
