/*
 * Checks what a touch on the stock does: it draws onto the waste slots 11 to 13, turns the waste
 * back once the stock is empty, or does nothing when both are empty. Each test arranges a table,
 * touches the stock through the driver and compares the slots, the score and the history. Slot
 * contents are read after the moves have settled or been finished, because a shift between the
 * slots follows the draw itself. The last tests listen for the hints posted when a draw passes up
 * a move or leaves the player stuck.
 */
#include <gtest/gtest.h>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::Stack;

namespace {

// Collects the hint texts and counts the jump messages from its creation on, so the tests create
// it before the first touch.
struct Texts {
    Texts() {
        Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::UI_Top_ShowDialogPop,
            [this](const Tervalo::EventManager::Message& m) {
                // Messages that carry no string are passed over.
                if (auto* t = m.Data<std::string>()) shown.push_back(*t);
            },
            true);
        Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::Game_MenuPlayUndoJumpAnim,
            [this](const Tervalo::EventManager::Message&) { ++jumps; }, true);
    }
    std::vector<std::string> shown;
    int jumps = 0;
};
}  // namespace

TEST(StockAndWasteTest, DrawsFillTheWasteSlotsAndShift) {
    CardTableDriver table;
    // Stock bottom to top: the top card is drawn first. Tableau pile 0 holds a king so there are moves.
    const std::vector<int> stock{Spades(9), Spades(8), Spades(7), Spades(6), Spades(5), Spades(4), Spades(3)};
    // The table expected once a draw has settled, each list bottom to top.
    struct Step {
        std::vector<int> s11, s12, s13;
        std::vector<int> stock;
    };
    struct Case {
        const char* name;
        int mode;
        std::vector<int> stockStart;
        std::vector<Step> afterEachDraw;
    };
    // The second draw of three shows the rule: the old 12 and 11 (Spades 4 and 5) go onto 13, the
    // new Spades(6) follows them there, Spades(7) lands on 12 and Spades(8) on 11. Read 13, 12,
    // 11, the waste always gives the drawing order.
    const Case cases[] = {
        {"draw one",
         1,
         stock,
         {{{Spades(3)}, {}, {}, {Spades(9), Spades(8), Spades(7), Spades(6), Spades(5), Spades(4)}},
          {{Spades(4)}, {Spades(3)}, {}, {Spades(9), Spades(8), Spades(7), Spades(6), Spades(5)}},
          {{Spades(5)}, {Spades(4)}, {Spades(3)}, {Spades(9), Spades(8), Spades(7), Spades(6)}}}},
        {"draw three",
         3,
         stock,
         {{{Spades(5)}, {Spades(4)}, {Spades(3)}, {Spades(9), Spades(8), Spades(7), Spades(6)}},
          {{Spades(8)}, {Spades(7)}, {Spades(3), Spades(4), Spades(5), Spades(6)}, {Spades(9)}},
          // One card left: it lands on 11, and the shift fills 12 from 13.
          {{Spades(9)}, {Spades(8)}, {Spades(3), Spades(4), Spades(5), Spades(6), Spades(7)}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third value is the whole size of the stock, so all its cards start face down.
        table.Arrange({{0, {Clubs(13)}}, {14, c.stockStart, static_cast<int>(c.stockStart.size())}}, c.mode);
        for (size_t i = 0; i < c.afterEachDraw.size(); ++i) {
            SCOPED_TRACE("draw " + std::to_string(i + 1));
            const int before = CardTableDriver::Score().GetScore();
            const size_t records = CardTableDriver::Records().Count();
            // The touch reports what it did: 1 for a draw, 2 for a turn-back, 0 for nothing.
            ASSERT_EQ(table.TouchStock(), 1);
            // The cost is 5 a touch, not 5 a card: a draw of three costs the same as a draw of
            // one. It is charged at once, before the cards settle.
            EXPECT_EQ(CardTableDriver::Score().GetScore(), before - 5);
            EXPECT_EQ(CardTableDriver::Records().Count(), records + 1) << "one record per touch";
            table.Settle();
            const auto& want = c.afterEachDraw[i];
            EXPECT_EQ(Ids(11), want.s11);
            EXPECT_EQ(Ids(12), want.s12);
            EXPECT_EQ(Ids(13), want.s13);
            EXPECT_EQ(Ids(14), want.stock);
            for (int s = 11; s <= 13; ++s)
                for (const Card* w : P(s)->GetAllCards()) EXPECT_TRUE(w->isUp);
        }
        // Slot 11 topmost, then 12, then 13 in the drawing order.
        EXPECT_GT(P(11)->gameObject().siblingIndex(), P(12)->gameObject().siblingIndex());
        EXPECT_GT(P(12)->gameObject().siblingIndex(), P(13)->gameObject().siblingIndex());
    }
}

TEST(StockAndWasteTest, DrawThreeWithTwoLeftEndsWithTheEarlierOnTwelveAfterTheShift) {
    CardTableDriver table;
    table.Arrange({{0, {Clubs(13)}}, {14, {Spades(2), Hearts(9)}, 2}}, 3);
    // Called on the rules directly, so that the slots can be read before the after-move message
    // triggers the shift; the test posts that message itself further down.
    ASSERT_EQ(CardTableDriver::Rules().MainStackTouch(), 1);
    // Before the after-move shift: the earlier card on 13, the later on 11.
    EXPECT_EQ(Ids(13), std::vector<int>{Hearts(9)});
    // Slot 12 is still empty here: with two cards the first drawn goes to 13 and the last to 11,
    // and only the shift brings Hearts(9) from 13 to 12.
    EXPECT_EQ(Ids(11), std::vector<int>{Spades(2)});
    Tervalo::EventManager::Instance().PostMessage(Tervalo::MsgType::Game_Card_Move);
    table.Settle();
    EXPECT_EQ(Ids(12), std::vector<int>{Hearts(9)});
    EXPECT_EQ(Ids(11), std::vector<int>{Spades(2)});
    EXPECT_TRUE(Ids(13).empty());
    EXPECT_TRUE(Ids(14).empty());
}

TEST(StockAndWasteTest, TurnBackRestoresTheStockOrderFaceDown) {
    CardTableDriver table;
    std::vector<int> stock;
    // Twenty different cards: Spades 13 down to 1, then Hearts 7 down to 1.
    for (int i = 0; i < 20; ++i) stock.push_back(i < 13 ? Spades(13 - i) : Hearts(20 - i));
    table.Arrange({{0, {Clubs(13)}}, {14, stock, 20}}, 1);
    for (int i = 0; i < 20; ++i) {
        table.TouchStock();
        table.FinishMoves();
    }
    // Must hold before going on: with a card left, the next touch would be a draw and not a
    // turn-back.
    ASSERT_TRUE(P(14)->IsEmpty());
    const int before = CardTableDriver::Score().GetScore();
    const size_t records = CardTableDriver::Records().Count();
    EXPECT_EQ(table.TouchStock(), 2);
    // A turn-back costs 10, twice the price of a draw, and like a draw it makes one record.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), before - 10);
    EXPECT_EQ(CardTableDriver::Records().Count(), records + 1);
    table.Settle();
    // The last card drawn was the bottom of the stock, so turning the waste over as a whole puts
    // it at the bottom again.
    EXPECT_EQ(Ids(14), stock);
    for (const Card* c : P(14)->GetAllCards()) EXPECT_FALSE(c->isUp);
    for (int s = 11; s <= 13; ++s) EXPECT_TRUE(P(s)->IsEmpty());
}

TEST(StockAndWasteTest, ATouchOnAnEmptyStockAndWasteDoesNothing) {
    CardTableDriver table;
    table.Arrange({{0, {Clubs(13)}}});
    EXPECT_EQ(table.TouchStock(), 0);
    // An arranged table starts at 1000 points and step 0, so both values show that the touch cost
    // nothing.
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1000);
    EXPECT_EQ(CardTableDriver::Score().GetStep(), 0);
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
}

TEST(StockAndWasteTest, TheScoreNeverFallsBelowZeroOnDrawsAndTurnBacks) {
    CardTableDriver table;
    table.Arrange({{0, {Clubs(13)}}, {14, {Hearts(3)}, 1}});
    // The first touch draws the only card, 7 - 5 = 2; the second is a turn-back, and 2 - 10 stops
    // at 0.
    CardTableDriver::Score().Init(7, 0, 0);
    table.TouchStock();
    table.FinishMoves();
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 2);
    table.TouchStock();
    table.FinishMoves();
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 0);
}

TEST(StockAndWasteTest, PlayingTheSlotElevenCardShiftsTheSlotsAndOneUndoPutsAllBack) {
    CardTableDriver table;
    table.Arrange({{0, {Spades(7)}}, {11, {Hearts(6)}}, {12, {Clubs(4)}}, {13, {Hearts(9), Clubs(10)}}}, 3);
    table.Move(C(Hearts(6)), P(0));
    table.Settle();
    // Clubs(4) moves from 12 to 11 and Clubs(10), the top of 13, to 12; Hearts(9) stays on 13.
    EXPECT_EQ(Ids(11), std::vector<int>{Clubs(4)});
    EXPECT_EQ(Ids(12), std::vector<int>{Clubs(10)});
    EXPECT_EQ(Ids(13), std::vector<int>{Hearts(9)});
    ASSERT_EQ(CardTableDriver::Records().Count(), 1u);
    // A reference into the history: read it before the undo below takes the record away.
    const auto& r = CardTableDriver::Records().Records().back();
    // The shifted cards come first (origins 13 and 12, order 0), the move after them (order 1).
    EXPECT_EQ(r.cardList, (std::vector<Card*>{C(Clubs(10)), C(Clubs(4)), C(Hearts(6))}));
    // The three lists run in parallel: entry i gives a card, the pile it came from and its order.
    EXPECT_EQ(r.originsStackList, (std::vector<Stack*>{P(13), P(12), P(11)}));
    EXPECT_EQ(r.moveOrder, (std::vector<int>{0, 0, 1}));
    table.Undo();
    table.Settle();
    EXPECT_EQ(Ids(11), std::vector<int>{Hearts(6)});
    EXPECT_EQ(Ids(12), std::vector<int>{Clubs(4)});
    EXPECT_EQ(Ids(13), (std::vector<int>{Hearts(9), Clubs(10)}));
    EXPECT_GT(P(11)->gameObject().siblingIndex(), P(12)->gameObject().siblingIndex());
    EXPECT_GT(P(12)->gameObject().siblingIndex(), P(13)->gameObject().siblingIndex());
    EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
}

TEST(StockAndWasteTest, TheMissedMoveTipSpeaksOncePerDealAndTheCardJumpsEveryTime) {
    CardTableDriver table;
    Texts texts;
    // The warning depends on this player setting, so the test sets it explicitly instead of
    // relying on a stored value.
    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_IsFlopLift, true);
    // Hearts(6) on slot 11 could go onto Spades(7), so touching the stock passes up a legal move.
    table.Arrange({{0, {Spades(7)}}, {11, {Hearts(6)}}, {14, {Clubs(2), Clubs(3), Hearts(2)}, 3}});
    // This flag keeps the tip from speaking twice. Arranging a table again does not clear it,
    // which is why the second draw below still counts as the same deal.
    CardTableDriver::Rules().isShowedUndoPop = false;
    table.TouchStock();
    table.Settle();
    EXPECT_EQ(texts.jumps, 1);
    EXPECT_EQ(texts.shown, std::vector<std::string>{"Try undoing the previous step"});
    // Put a playable card back on 11 and draw again: the card jumps, the tip stays silent.
    P(11)->GetTopCard()->RemoveFromCurrentStack();
    table.Arrange({{0, {Spades(7)}}, {11, {Hearts(6)}}, {14, {Clubs(2), Clubs(3)}, 2}});
    table.TouchStock();
    table.Settle();
    // The jump count grows with each missed move, while the list of texts stays at one.
    EXPECT_EQ(texts.jumps, 2);
    EXPECT_EQ(texts.shown.size(), 1u);
    // With the setting off nothing warns.
    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_IsFlopLift, false);
    table.Arrange({{0, {Spades(7)}}, {11, {Hearts(6)}}, {14, {Clubs(2)}, 1}});
    table.TouchStock();
    EXPECT_EQ(texts.jumps, 2);
}

TEST(StockAndWasteTest, StuckAfterTheLastDrawOpensTheRetryDialogAndTheWandTipOncePerCooldown) {
    CardTableDriver table;
    Texts texts;
    // Nothing can ever move: two kings with nowhere to go, a stock card that fits nothing.
    auto stuck = [&] { table.Arrange({{0, {Clubs(13)}}, {1, {Hearts(13)}}, {14, {Spades(5)}, 1}}); };
    stuck();
    table.TouchStock();
    // The count is static, so expecting 1 relies on it being zero when the test starts.
    EXPECT_EQ(Tervalo::UIRetry::shownCount, 1);
    EXPECT_EQ(texts.shown, std::vector<std::string>{"Try using a magic wand"});
    testsupport::StepFrames(60);  // 1 s of the 5.1 s cooldown
    stuck();
    table.TouchStock();
    // The cooldown holds back only the tip; the dialog opens each time the player is stuck.
    EXPECT_EQ(Tervalo::UIRetry::shownCount, 2);
    EXPECT_EQ(texts.shown.size(), 1u) << "the tip waits for its cooldown";
    // At 60 frames a second, 60 + 250 = 310 frames make about 5.17 s, just past the cooldown.
    // Fewer than 246 here would end too early.
    testsupport::StepFrames(250);
    stuck();
    table.TouchStock();
    EXPECT_EQ(texts.shown.size(), 2u) << "after 5.1 s it may speak again";
}
