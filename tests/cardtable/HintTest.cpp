// The player's hint, the stock look-ahead, the no-move test and the idle hint on small arranged tables.
#include <gtest/gtest.h>

#include "cardtable/Hint.h"
#include "cardtable/HintAuto.h"
#include "cardtable/HintCards.h"
#include "foundation/LocalizationManager.h"
#include "support/CardTableDriver.h"
#include "support/ShortCardNames.h"

using testsupport::CardTableDriver;
using Placed = CardTableDriver::Placed;
using Tervalo::HintCards;
using Tervalo::ShareData;

using namespace testsupport::cards;

namespace {

// What the table shows after a player's hint.
struct Shown {
    // The defaults mean that nothing was shown, so kRetry only adds the retry flag.
    HintCards::Kind kind = HintCards::Kind::None;
    std::vector<int> cards;
    int destination = -1;
    bool retry = false;
    bool operator==(const Shown&) const = default;
};

// gtest prints a failed comparison with this operator, which it finds because it lives in the same
// namespace as Shown.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    out << "kind " << static_cast<int>(s.kind) << " to " << s.destination << " retry " << s.retry << " cards";
    for (int id : s.cards) out << " " << id;
    return out;
}

Shown AskHint(CardTableDriver& table) {
    // The counter outlives a single hint, so it is cleared first to make retry speak of this call
    // only.
    Tervalo::UIRetry::shownCount = 0;
    table.controller->Hint();
    Shown s;
    if (auto* h = table.controller->userHint) {
        s.kind = h->kind;
        s.cards = h->cardIds;
        s.destination = h->destinationId;
    }
    s.retry = Tervalo::UIRetry::shownCount > 0;
    return s;
}

Shown Move(std::vector<int> cards, int to) {
    return {HintCards::Kind::MoveCards, std::move(cards), to, false};
}
const Shown kStock{HintCards::Kind::MainStack, {}, 14, false};
const Shown kRetry{HintCards::Kind::None, {}, -1, true};

void Arrange(CardTableDriver& table, const std::vector<Placed>& piles, int drawMode) {
    table.Arrange(piles, drawMode);
    CardTableDriver::Logic().diffculty = drawMode;
}

}  // namespace

TEST(HintTest, PlayerHintTakesTheFirstMoveInSearchOrder) {
    struct Case {
        const char* name;
        std::vector<Placed> piles;
        Shown expected;
    };
    // The number after a pile's cards is how many lie face down at the bottom. In the first case
    // C(7) on pile 1 and S(7) on pile 5 both take H(6); pile 1 wins because it is reached first.
    // Source piles are searched in order, before the kind of move counts: with C(1) on pile 0 the
    // Ace goes first, with C(1) on pile 4 the H(6) on pile 3 does. A King alone on its pile gains
    // nothing by moving to an empty one, so that case ends in the retry dialog.
    const std::vector<Case> cases{
        {"the red 6 goes to the first black 7",
         {{0, {C(13)}}, {1, {H(2), C(7)}, 1}, {3, {D(9), H(6)}, 1}, {5, {D(3), S(7)}, 1}},
         Move({H(6)}, 1)},
        {"a tableau Ace goes up before a later pile's move",
         {{0, {C(1)}}, {1, {H(2), C(7)}, 1}, {3, {D(9), H(6)}, 1}},
         Move({C(1)}, 7)},
        {"pile order comes before the kind of move",
         {{1, {H(2), C(7)}, 1}, {3, {D(9), H(6)}, 1}, {4, {C(1)}}},
         Move({H(6)}, 1)},
        {"a run moves whole", {{1, {D(10), S(8), H(7)}, 1}, {4, {D(9)}}}, Move({S(8), H(7)}, 4)},
        {"a bottom King is never sent to an empty pile", {{0, {C(13)}}}, kRetry},
        {"a King over face-down cards goes to the first empty pile",
         {{0, {D(5), C(13)}, 1}},
         Move({C(13)}, 1)},
        {"the card lying on a foundation's next card moves off it",
         {{7, {C(1), C(2)}}, {2, {D(9), C(3), H(2)}, 1}, {5, {S(3)}}},
         Move({H(2)}, 5)},
        {"the playable waste card goes up", {{11, {H(1)}}}, Move({H(1)}, 7)},
        {"a waste card goes to the tableau when no foundation takes it",
         {{2, {S(9)}}, {11, {H(8)}}},
         Move({H(8)}, 2)},
        {"slot 12 is playable only with slot 11 empty", {{12, {H(1)}}}, Move({H(1)}, 7)},
        {"slot 12 under slot 11 points at the stock", {{11, {C(9)}}, {12, {H(1)}}}, kStock},
        {"slot 13 is playable only with 11 and 12 empty", {{13, {D(1)}}}, Move({D(1)}, 7)},
        {"an Ace deep in the stock points at the stock", {{14, {H(1), C(9), S(5)}}}, kStock},
        {"nothing anywhere opens the retry dialog", {{0, {D(4), S(9)}, 1}, {11, {C(6)}}}, kRetry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        Arrange(table, c.piles, 1);
        EXPECT_EQ(AskHint(table), c.expected);
    }
}

TEST(HintTest, StockLookAheadFollowsTheDrawOrder) {
    // Fillers fit nowhere: no tableau card to go on, no Ace, no King.
    const auto fillers = [](int count) {
        std::vector<int> ids;
        for (int r = 5; ids.size() < static_cast<size_t>(count); ++r) ids.push_back(S(r));
        return ids;
    };
    // A stock of n cards whose card at position p from the top (1 = top) is the Ace of Hearts.
    const auto stockWithAceAt = [&](int n, int p) {
        auto ids = fillers(n - 1);
        // The Ace goes in front of the last p - 1 cards, and the last element is the top. For n =
        // 10 and p = 2 it lands at index 8 of 10; p = 10 puts it at index 0, the bottom. p must
        // lie between 1 and n.
        ids.insert(ids.end() - (p - 1), H(1));
        return ids;
    };
    const auto waste = [&](int count, int first) {
        std::vector<int> ids;
        for (int r = first; ids.size() < static_cast<size_t>(count); ++r) ids.push_back(D(r));
        return ids;
    };
    struct Case {
        const char* name;
        int drawMode;
        std::vector<Placed> piles;
        // In draw three the waste is counted from the bottom of slot 13 on into slot 12. Its third
        // card comes up after a turn-back, so two cards in slot 13 bring slot 12's bottom card,
        // and one does not.
        bool drawingHelps;
    };
    // W is the number of waste cards, slots 11 to 13 together. In draw three a stock of 10 shows
    // its 3rd, 6th, 9th and last card in this pass. After a turn-back the waste comes first, so
    // the p-th stock card shows if W + p divides by 3: with W 7 the 2nd (9) and 8th (15) but not
    // the 4th (11), with W 5 the 1st (6) and 4th (9). With W 6 the 3rd, 6th and 9th would come up
    // again, so a next-pass check would add nothing.
    const std::vector<Case> cases{
        {"draw one: any stock card counts", 1, {{14, stockWithAceAt(10, 2)}}, true},
        {"draw one: a waste card under the playable one counts", 1, {{11, {C(9)}}, {13, {H(1), C(8)}}}, true},
        {"draw one: nothing fits", 1, {{14, fillers(8)}, {11, {C(9)}}}, false},
        {"draw three: the 2nd of 10 does not come up this pass", 3, {{14, stockWithAceAt(10, 2)}}, false},
        {"draw three: the 3rd comes up", 3, {{14, stockWithAceAt(10, 3)}}, true},
        {"draw three: the 9th comes up", 3, {{14, stockWithAceAt(10, 9)}}, true},
        {"draw three: the bottom card comes up", 3, {{14, stockWithAceAt(10, 10)}}, true},
        {"draw three: W 7 brings the 2nd next pass",
         3,
         {{14, stockWithAceAt(10, 2)}, {11, {C(9)}}, {13, waste(6, 2)}},
         true},
        {"draw three: W 7 brings the 8th next pass",
         3,
         {{14, stockWithAceAt(10, 8)}, {11, {C(9)}}, {13, waste(6, 2)}},
         true},
        {"draw three: W 7 never brings the 4th",
         3,
         {{14, stockWithAceAt(10, 4)}, {11, {C(9)}}, {13, {D(2), D(3), D(4), D(5), D(6), D(7)}}},
         false},
        {"draw three: W 5 brings the 4th",
         3,
         {{14, stockWithAceAt(10, 4)}, {11, {C(9)}}, {13, waste(4, 2)}},
         true},
        {"draw three: W 5 brings the 1st",
         3,
         {{14, stockWithAceAt(10, 1)}, {11, {C(9)}}, {13, waste(4, 2)}},
         true},
        {"draw three: W 6 makes no next-pass check",
         3,
         {{14, stockWithAceAt(10, 4)}, {11, {C(9)}}, {13, waste(5, 2)}},
         false},
        {"draw three: slot 13's third card from the bottom",
         3,
         {{11, {C(9)}}, {13, {D(2), D(3), H(1), D(4)}}},
         true},
        {"draw three: slot 13's second card from the bottom does not count",
         3,
         {{11, {C(9)}}, {13, {D(2), H(1), D(4)}}},
         false},
        {"draw three: slot 12's bottom card after two in slot 13",
         3,
         {{11, {C(9)}}, {12, {H(1), D(5)}}, {13, {D(2), D(3)}}},
         true},
        {"draw three: slot 12's bottom card after one in slot 13 does not count",
         3,
         {{11, {C(9)}}, {12, {H(1), D(5)}}, {13, {D(2)}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        Arrange(table, c.piles, c.drawMode);
        auto& hint = *ShareData::hint;
        ASSERT_NE(hint.MainStackHint(), nullptr);
        EXPECT_EQ(hint.HintMainStack(), c.drawingHelps);
        // No position here has a card on the tableau, so drawing is the only help, and IsNoMove
        // must answer the opposite of HintMainStack.
        EXPECT_EQ(hint.IsNoMove(), !c.drawingHelps);
    }
}

TEST(HintTest, NoMoveTestOnPositionsWithAndWithoutMoves) {
    struct Case {
        const char* name;
        int drawMode;
        std::vector<Placed> piles;
        bool noMove;
    };
    // In the two-step position C(5) can go from the foundation onto H(6), and H(4) then onto C(5),
    // which uncovers the face-down S(11). The same piles count as stuck in draw three, and in draw
    // one with stock and waste both empty, so both conditions must hold before such a pair counts
    // as a move.
    const std::vector<Case> cases{
        {"an empty table", 1, {}, true},
        {"a stuck tableau with an empty stock", 1, {{0, {D(4), S(9)}, 1}, {1, {H(3), C(5)}, 1}}, true},
        {"one tableau move left", 1, {{0, {D(4), S(9)}, 1}, {1, {H(3), D(8)}, 1}}, false},
        {"one foundation move left", 1, {{0, {D(4), S(9)}, 1}, {7, {H(1)}}, {1, {C(5), H(2)}, 1}}, false},
        {"a two-step move in draw one",
         1,
         {{7, {C(1), C(2), C(3), C(4), C(5)}}, {0, {S(10), H(6)}, 1}, {1, {S(11), H(4)}, 1}, {14, {S(9)}}},
         false},
        {"the same position in draw three has none",
         3,
         {{7, {C(1), C(2), C(3), C(4), C(5)}}, {0, {S(10), H(6)}, 1}, {1, {S(11), H(4)}, 1}, {14, {S(9)}}},
         true},
        {"a two-step move needs a card in the stock or waste",
         1,
         {{7, {C(1), C(2), C(3), C(4), C(5)}}, {0, {S(10), H(6)}, 1}, {1, {S(11), H(4)}, 1}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardTableDriver table;
        Arrange(table, c.piles, c.drawMode);
        EXPECT_EQ(ShareData::hint->IsNoMove(), c.noMove);
    }
}

TEST(HintTest, TwoStepHintShowsBothFlightsAndAPressStopsTheSecond) {
    const std::vector<Placed> piles{
        {7, {C(1), C(2), C(3), C(4), C(5)}}, {0, {S(10), H(6)}, 1}, {1, {S(11), H(4)}, 1}, {14, {S(9)}}};
    for (bool pressInBetween : {false, true}) {
        SCOPED_TRACE(pressInBetween ? "pressed" : "watched");
        CardTableDriver table;
        Arrange(table, piles, 1);
        // The hint on screen is the first half only; H(4) onto pile 0 follows when this flight has
        // ended.
        EXPECT_EQ(AskHint(table), Move({C(5)}, 0));
        auto* parent = table.controller->HintParent();
        // The press comes while the first ghost is in the air, so it has to cancel a second flight
        // that has not been shown yet.
        if (pressInBetween) table.controller->StopUserHint();
        testsupport::StepFrames(80);  // the first flight takes 1.3 s
        if (pressInBetween) {
            EXPECT_EQ(parent->childCount(), 0u) << "the second flight started after the press";
            EXPECT_FALSE(ShareData::hint->isRunning);
            continue;
        }
        ASSERT_NE(table.controller->userHint, nullptr);
        EXPECT_EQ(table.controller->userHint->cardIds, std::vector<int>{H(4)});
        EXPECT_EQ(table.controller->userHint->destinationId, 0);
        // C(5) has not really moved, only its ghost lies on pile 0, so the second ghost is aimed
        // 45 lower than the pile's own hint position to land on it.
        EXPECT_FLOAT_EQ(table.controller->userHint->addY, -45);
        EXPECT_EQ(parent->childCount(), 2u) << "the first ghost stays under the second";
        EXPECT_TRUE(ShareData::hint->isRunning);
        testsupport::StepFrames(80);
        EXPECT_FALSE(ShareData::hint->isRunning);
        EXPECT_EQ(parent->childCount(), 0u);
    }
}

TEST(HintTest, PlayerHintIsChargedAndRefusedWhenItCannotRun) {
    CardTableDriver table;
    Arrange(table, {{0, {D(4), S(9)}, 1}}, 1);
    std::vector<std::string> posts;
    // Both messages go into one list as name or name:text, so the check below fixes their order as
    // well as their number.
    for (auto name : {Tervalo::MsgType::UI_Menu_UseHintRefreshData, Tervalo::MsgType::UI_Top_ShowDialogPop})
        Tervalo::EventManager::Instance().AddListener(
            name,
            [&posts, name](const auto& m) {
                const auto* text = m.template Data<std::string>();
                posts.push_back(std::string(name) + (text ? ":" + *text : ""));
            },
            true);
    // Stuck: the dialog opens, and the hint is still charged with its pop text.
    EXPECT_EQ(AskHint(table), kRetry);
    EXPECT_EQ(posts,
              (std::vector<std::string>{
                  "UI_Menu_UseHintRefreshData",
                  "UI_Top_ShowDialogPop:" + Tervalo::LocalizationManager::Localize("tobrin_Hints used")}));
    EXPECT_FALSE(ShareData::hint->isRunning);

    // Refused: outside play, while a hint runs, during automatic play.
    Arrange(table, {{1, {H(2), C(7)}, 1}, {3, {D(9), H(6)}, 1}}, 1);
    // The messages are the charge, so an empty list after the call means the hint cost nothing.
    // The table arranged above has a move, H(6) onto C(7), so a refusal does not come from being
    // stuck.
    const auto refused = [&](const char* why) {
        SCOPED_TRACE(why);
        posts.clear();
        table.controller->Hint();
        EXPECT_TRUE(posts.empty());
    };
    CardTableDriver::Logic().SetGameState(Tervalo::GameState::Complete);
    refused("a won deal");
    CardTableDriver::Logic().SetGameState(Tervalo::GameState::UnStart);
    refused("no deal");
    CardTableDriver::Logic().SetGameState(Tervalo::GameState::Playing);
    table.controller->Hint();
    refused("a hint already running");
    // Ends the running hint, so that automatic play alone is left to cause the last refusal.
    table.controller->StopAllHint();
    CardTableDriver::Rules().SetAutoPlay(true);
    refused("automatic play");
}

TEST(HintTest, IdleHintBlinksEveryTwelveSecondsWhileTheSettingIsOn) {
    for (bool settingOn : {true, false}) {
        SCOPED_TRACE(settingOn ? "on" : "off");
        CardTableDriver table;
        QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_AutoHint_1, settingOn);
        Arrange(table, {{1, {H(2), C(7)}, 1}, {3, {D(9), H(6)}, 1}}, 1);
        table.controller->StartAutoHint();  // the release that ends a move
        // 715 frames are just short of 12 s; the 10 that follow make 725, just past the 720 at
        // which the hint is due.
        testsupport::StepFrames(12 * 60 - 5);
        EXPECT_EQ(table.controller->autoHint, nullptr) << "too early";
        testsupport::StepFrames(10);
        if (!settingOn) {
            EXPECT_EQ(table.controller->autoHint, nullptr);
            EXPECT_FALSE(ShareData::hintAuto->isRunning);
            continue;
        }
        ASSERT_NE(table.controller->autoHint, nullptr);
        EXPECT_EQ(table.controller->autoHint->kind, HintCards::Kind::AutoCards);
        EXPECT_EQ(table.controller->autoHint->cardIds, std::vector<int>{H(6)});
        // A second idle hint while one shows makes no second ghost.
        ShareData::hintAuto->AutoHint();
        EXPECT_EQ(table.controller->HintParent()->childCount(), 1u);
        // The blinking that began near frame 720 ends near 900, and this takes the count to 910.
        // The 540 frames after that lead to 1450, just past 1440, where the next hint is due.
        testsupport::StepFrames(3 * 60 + 5);
        EXPECT_EQ(table.controller->autoHint, nullptr) << "the blinking ends after 3 s";
        testsupport::StepFrames(9 * 60);
        EXPECT_NE(table.controller->autoHint, nullptr) << "and comes back 12 s after the first";
        // A press hides it and stops the countdown.
        table.controller->StopAutoHint();
        EXPECT_EQ(table.controller->autoHint, nullptr);
        // 780 frames are more than a full countdown of 720, so a countdown left running would show
        // here.
        testsupport::StepFrames(13 * 60);
        EXPECT_EQ(table.controller->autoHint, nullptr);
    }
}

TEST(HintTest, IdleHintPointsAtTheStockWhenNoCardMoves) {
    CardTableDriver table;
    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_AutoHint_1, true);
    Arrange(table, {{0, {D(4), S(9)}, 1}, {14, {C(9)}}}, 1);
    // Called directly, without the 12 s wait. The C(9) in the stock fits nowhere, so the idle hint
    // points at the stock even when drawing does not help.
    ShareData::hintAuto->AutoHint();
    ASSERT_NE(table.controller->autoHint, nullptr);
    EXPECT_EQ(table.controller->autoHint->kind, HintCards::Kind::AutoStack);
    EXPECT_EQ(table.controller->autoHint->destinationId, 14);
}
