/*
 * Keeps the undo history and plays it back. Each record holds cards, the piles they came from and
 * an order number for each card, so one player action can consist of several sub-moves. Undo turns
 * the flipped cards and posts Game_Undo; the handler sends one sub-move back through
 * ShareData::MoveToStack and posts the message again until the record is empty and is dropped.
 * GetSaveData and Load turn the pointers into ids and back.
 */
#include "cardtable/RecordList.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Piles.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"

namespace Tervalo {

RecordList::RecordList() : self_(std::make_shared<RecordList*>(this)) {
    // The handler holds only a weak pointer, so it does not keep self_ alive and does nothing once
    // the list is destroyed.
    std::weak_ptr<RecordList*> weak = self_;
    EventManager::Instance().AddListener(MsgType::Game_Undo, [weak](const EventManager::Message&) {
        if (auto self = weak.lock()) (*self)->OnGameUndo();
    });
}

RecordList::~RecordList() = default;

// Takes each origin from the card's current pile, so it must run before the cards are moved.
void RecordList::Add(const std::vector<Card*>& cards) {
    Record r;
    for (Card* c : cards) {
        r.cardList.push_back(c);
        r.originsStackList.push_back(c->stack);
        r.moveOrder.push_back(0);
    }
    records.push_back(std::move(r));
    RefreshUndoBtnState();
}

void RecordList::Add(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
    Record r;
    r.cardList = cards;
    r.originsStackList = origins;
    r.moveOrder.assign(cards.size(), 0);
    records.push_back(std::move(r));
    RefreshUndoBtnState();
}

void RecordList::Add(const std::vector<Card*>& cards, Stack* origin) {
    Add(cards, std::vector<Stack*>(cards.size(), origin));
}

// Joins a follow-up move to the newest record, so that one undo takes back both. With no record
// yet, it starts one.
void RecordList::AddToLastEntry(const std::vector<Card*>& cards, const std::vector<Stack*>& origins) {
    if (!records.empty()) {
        Record& last = records.back();
        Record joined;
        joined.cardList = cards;
        joined.originsStackList = origins;
        joined.moveOrder.assign(cards.size(), 0);
        for (size_t i = 0; i < last.cardList.size(); ++i) {
            joined.cardList.push_back(last.cardList[i]);
            joined.originsStackList.push_back(last.originsStackList[i]);
            // The new cards go in front with order 0 and the older ones move up by one. If A has
            // order 0 and B is added, the record reads B 0, A 1, and undo returns B before A.
            joined.moveOrder.push_back(last.moveOrder[i] + 1);
        }
        joined.flipCards = std::move(last.flipCards);
        last = std::move(joined);
    } else {
        Record r;
        r.cardList = cards;
        r.originsStackList = origins;
        r.moveOrder.assign(cards.size(), 0);
        records.push_back(std::move(r));
    }
    // A sole record without cards has nothing to move back, so the history is emptied and the undo
    // button told.
    if (records.size() == 1 && records.front().cardList.empty()) Reset();
}

void RecordList::AddToLastEntry(Card* card, Stack* origin) {
    AddToLastEntry(std::vector<Card*>{card}, std::vector<Stack*>{origin});
}

// Attaches to the newest record, so the move that exposed the card has to be recorded first. With
// an empty history the flip is not kept.
void RecordList::AddFlip(Card* card) {
    if (!records.empty()) records.back().flipCards.push_back(card);
}

void RecordList::DeleteLast() {
    if (!records.empty()) records.pop_back();
}

// The cards themselves go back in OnGameUndo; true means that an undo was requested, not that the
// cards have arrived.
bool RecordList::Undo() {
    if (records.empty()) return false;
    for (Card* c : records.back().flipCards) c->FlipWithAnim();
    EventManager::Instance().PostMessage(MsgType::Game_Undo);
    return true;
}

void RecordList::OnGameUndo() {
    if (records.empty()) return;
    Record& r = records.back();
    // Reached by the message posted after the last sub-move. It returns without posting again,
    // which ends the chain and keeps the next older record for the next undo.
    if (r.cardList.empty()) {
        records.pop_back();
        RefreshUndoBtnState();
        return;
    }
    // The front entries with the lowest order form the newest sub-move.
    const int order = *std::min_element(r.moveOrder.begin(), r.moveOrder.end());
    std::vector<Card*> cards;
    std::vector<Stack*> origins;
    size_t taken = 0;
    // Orders 0, 0, 1 give two cards in this pass and leave the third for the next message.
    while (taken < r.cardList.size() && r.moveOrder[taken] == order) {
        cards.push_back(r.cardList[taken]);
        origins.push_back(r.originsStackList[taken]);
        ++taken;
    }
    // Looks at the whole remaining record, so it has to be worked out before the erases below.
    const bool touchesWaste = std::any_of(r.originsStackList.begin(), r.originsStackList.end(),
                                          [](const Stack* s) { return s && rules::IsWaste(s->Id()); });
    // The three lists are parallel and must lose the same number of entries, or cards would be
    // paired with the wrong piles.
    r.cardList.erase(r.cardList.begin(), r.cardList.begin() + taken);
    r.originsStackList.erase(r.originsStackList.begin(), r.originsStackList.begin() + taken);
    r.moveOrder.erase(r.moveOrder.begin(), r.moveOrder.begin() + taken);
    // OPTION_UNDO keeps this move out of the history; otherwise undoing would add records.
    ShareData::MoveToStack(cards, origins, ShareData::OPTION_UNDO, true, ShareData::UndoAnimMoveCard, false);
    if (touchesWaste) {
        // Going from oldest to newest leaves the newest waste pile as the last sibling.
        for (int id : {rules::kWasteOldest, rules::kWasteMiddle, rules::kWasteNewest})
            if (Stack* s = ShareData::StackAt(id)) s->SetAsLastSibling();
    }
    EventManager::Instance().PostMessage(MsgType::Game_Undo);
}

void RecordList::Reset() {
    records.clear();
    RefreshUndoBtnState();
}

void RecordList::RefreshUndoBtnState() const {
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_SetUndoBtnState, !records.empty());
}

std::vector<RecordSaveData> RecordList::GetSaveData() const {
    std::vector<RecordSaveData> out;
    for (const Record& r : records) {
        RecordSaveData d;
        for (size_t i = 0; i < r.cardList.size(); ++i) {
            d.cards.push_back(r.cardList[i]->Id);
            // A missing origin is saved as -1, which StackAt answers with null, so Load leaves
            // that entry out.
            d.origins.push_back(r.originsStackList[i] ? r.originsStackList[i]->Id() : -1);
        }
        d.orders = r.moveOrder;
        for (const Card* c : r.flipCards) d.flips.push_back(c->Id);
        out.push_back(std::move(d));
    }
    return out;
}

// Replaces the history. The table's cards and piles must be in place already, because the ids are
// looked up here.
void RecordList::Load(const std::vector<RecordSaveData>& list) {
    records.clear();
    for (const RecordSaveData& d : list) {
        Record r;
        for (size_t k = 0; k < d.cards.size(); ++k) {
            Card* card = ShareData::CardAt(d.cards[k]);
            Stack* origin = k < d.origins.size() ? ShareData::StackAt(d.origins[k]) : nullptr;
            // An entry naming no table card or pile could never be played back.
            if (!card || !origin) continue;
            r.cardList.push_back(card);
            r.originsStackList.push_back(origin);
            // Missing order numbers count as 0, which puts those cards into the newest sub-move.
            r.moveOrder.push_back(k < d.orders.size() ? d.orders[k] : 0);
        }
        for (int id : d.flips)
            if (Card* c = ShareData::CardAt(id)) r.flipCards.push_back(c);
        records.push_back(std::move(r));
    }
    RefreshUndoBtnState();
}

}  // namespace Tervalo
