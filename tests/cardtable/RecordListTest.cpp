/*
 * Checks the move history through the undo it feeds: actions run through the driver on an arranged
 * or dealt table, and undoing them must give back the same cards in the same order with the same
 * faces. Snapshots hold the table before and after, and a listener collects the posts about the
 * undo button. The save and load test fills the history directly, without moving cards. Where
 * cards do move, they must settle before the next undo, which is refused while they are under way.
 */
#include <gtest/gtest.h>

#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Card;
using Tervalo::RecordSaveData;
using Tervalo::Stack;

namespace {

using Table = std::vector<std::vector<std::pair<int, bool>>>;
// Lists each pile bottom to top as id and face, so two tables compare equal only if order and
// faces both match; positions, score and step count stay out of it.
Table Take() {
    Table t;
    for (int p = 0; p < 15; ++p) {
        t.emplace_back();
        for (const Card* c : P(p)->GetAllCards()) t.back().emplace_back(c->Id, c->isUp);
    }
    return t;
}

// Create this after the table is arranged: a post made during the set-up would land in the list
// too, and the test compares that list whole.
struct ButtonState {
    ButtonState() {
        Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::UI_Menu_SetUndoBtnState,
            [this](const Tervalo::EventManager::Message& m) {
                if (auto* b = m.Data<bool>()) posts.push_back(*b);
            },
            true);
    }
    std::vector<bool> posts;
};
}  // namespace

TEST(RecordListTest, EveryKindOfRecordUndoesBackToTheTableBeforeIt) {
    CardTableDriver table;
    struct Case {
        const char* name;
        int mode;
        // Pile, cards bottom to top, then how many from the bottom lie face down. In the first
        // case only Clubs(3) is hidden; Hearts(7) takes Spades(6) along onto Clubs(8), the bared
        // Clubs(3) turns up, and the undo has to turn it down again.
        std::vector<CardTableDriver::Placed> piles;
        std::function<void(CardTableDriver&)> act;
    };
    const std::vector<Case> cases = {
        {"a tableau move that turns a card",
         1,
         {{4, {Clubs(3), Hearts(7), Spades(6)}, 1}, {2, {Clubs(8)}}},
         [](CardTableDriver& t) { t.Move(C(Hearts(7)), P(2)); }},
        {"a waste card to a foundation with the shift",
         1,
         {{7, {Hearts(1)}}, {11, {Hearts(2)}}, {12, {Clubs(4)}}, {13, {Spades(9), Clubs(10)}}},
         [](CardTableDriver& t) { t.Move(C(Hearts(2)), P(7)); }},
        {"a foundation card back to the tableau",
         1,
         {{7, {Hearts(1), Hearts(2)}}, {0, {Spades(3)}}},
         [](CardTableDriver& t) { t.Move(C(Hearts(2)), P(0)); }},
        {"a draw of one",
         1,
         {{0, {Clubs(13)}}, {11, {Hearts(5)}}, {12, {Hearts(6)}}, {14, {Spades(2), Spades(3)}, 2}},
         [](CardTableDriver& t) { t.TouchStock(); }},
        {"a draw of three",
         3,
         {{0, {Clubs(13)}},
          {11, {Hearts(5)}},
          {12, {Hearts(6)}},
          {13, {Diamonds(4)}},
          {14, {Spades(2), Spades(3), Spades(4), Spades(5)}, 4}},
         [](CardTableDriver& t) { t.TouchStock(); }},
        {"a turn-back of the waste",
         3,
         {{0, {Clubs(13)}},
          {11, {Hearts(5)}},
          {12, {Hearts(6)}},
          {13, {Diamonds(4), Diamonds(7), Diamonds(9)}}},
         [](CardTableDriver& t) { t.TouchStock(); }},
        {"a king run to an empty pile",
         1,
         {{3, {Diamonds(2), Clubs(13), Hearts(12)}, 1}, {5, {}}},
         [](CardTableDriver& t) { t.Move(C(Clubs(13)), P(5)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.Arrange(c.piles, c.mode);
        const Table before = Take();
        c.act(table);
        table.Settle();
        // A flip or waste shift that follows the act must join the act's own record, or a single
        // undo could not restore the whole table.
        ASSERT_EQ(CardTableDriver::Records().Count(), 1u);
        // If the act changed nothing, the equality after the undo would prove nothing.
        EXPECT_NE(Take(), before);
        table.Undo();
        table.Settle();
        EXPECT_EQ(Take(), before);
        EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
        EXPECT_GE(CardTableDriver::Score().GetStep(), 1);
    }
}

TEST(RecordListTest, ADealPlayedAndUndoneReturnsTheDealtTable) {
    CardTableDriver table;
    const std::vector<int> order = IdOrder();
    table.Deal(order, 3);
    const Table dealt = Take();
    // The Klondike deal leaves 24 cards in the stock: at three a touch, eight touches empty it and
    // the ninth turns the waste back, so the undo also crosses a turn-back.
    for (int i = 0; i < 9; ++i) {
        table.TouchStock();
        table.Settle();
    }
    while (CardTableDriver::Records().CheckCanUndo()) {
        table.Undo();
        table.Settle();
    }
    EXPECT_EQ(Take(), dealt);
}

TEST(RecordListTest, UndoIsRefusedWhileCardsMove) {
    CardTableDriver table;
    table.Arrange({{0, {Spades(7)}}, {1, {Hearts(6)}}});
    table.Move(C(Hearts(6)), P(0));
    table.Undo();
    // A card names its new pile as soon as the move starts, so an early undo that was accepted
    // would show pile 1 here.
    EXPECT_EQ(C(Hearts(6))->stack, P(0)) << "the move is still under way";
    table.Settle();
    table.Undo();
    EXPECT_EQ(C(Hearts(6))->stack, P(1));
}

TEST(RecordListTest, ButtonStatePostsFollowTheHistory) {
    CardTableDriver table;
    table.Arrange({{0, {Spades(7)}}, {1, {Hearts(6)}}});
    ButtonState button;
    auto& records = CardTableDriver::Records();
    records.AddToLastEntry(std::vector<Card*>{}, std::vector<Stack*>{});
    EXPECT_FALSE(records.CheckCanUndo()) << "an empty join on an empty history leaves it empty";
    // Even a join that adds nothing posts the button state, hence exactly one post.
    EXPECT_EQ(button.posts, std::vector<bool>{false});
    table.Move(C(Hearts(6)), P(0));
    table.Settle();
    EXPECT_EQ(button.posts.back(), true);
    table.Undo();
    table.Settle();
    EXPECT_EQ(button.posts.back(), false) << "the last record undone";
    EXPECT_FALSE(records.Undo()) << "nothing left";
    records.AddFlip(C(Spades(7)));  // nothing on an empty history
    EXPECT_FALSE(records.CheckCanUndo());
}

TEST(RecordListTest, SavedHistoryLoadsBackRecordForRecord) {
    CardTableDriver table;
    auto& records = CardTableDriver::Records();
    records.Add({C(1), C(2)}, {P(3), P(4)});
    records.AddToLastEntry({C(5)}, {P(12)});
    records.AddFlip(C(9));
    records.Add({C(7)}, {P(14)});
    const auto saved = records.GetSaveData();
    ASSERT_EQ(saved.size(), 2u);
    // Joined cards go in front with order 0 and the ones already there end at order 1, so card 5
    // from pile 12 precedes cards 1 and 2. The flip of card 9 belongs to this record because it
    // came before the second Add.
    EXPECT_EQ(saved[0], (RecordSaveData{{5, 1, 2}, {12, 3, 4}, {0, 1, 1}, {9}}));
    records.Reset();
    records.Load(saved);
    EXPECT_EQ(records.GetSaveData(), saved);
    // Missing orders read as 0; entries naming no card or pile are dropped.
    records.Load({RecordSaveData{{1, 2, 60}, {3, 4, 5}, {}, {99, 2}}, RecordSaveData{{4}, {77}, {0}, {}}});
    // Two records, not four: Load replaces the history it finds.
    ASSERT_EQ(records.Count(), 2u);
    EXPECT_EQ(records.GetSaveData()[0], (RecordSaveData{{1, 2}, {3, 4}, {0, 0}, {2}}));
    // Card 4 exists but pile 77 does not, so the pair is dropped while its record stays, empty.
    EXPECT_TRUE(records.Records()[1].cardList.empty());
}
