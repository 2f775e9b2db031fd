/*
 * Holds what card games on this table share: pile roles, card sizing, placement rules and the
 * searches behind double taps and hints. The setters record which pile ids play which role, and
 * the getters turn those ids into piles through ShareData. Placement goes through CanCardBePlaced,
 * which hands Klondike's own cases to the rules core and compares suit and rank itself for the
 * others. The searches build on the placement tests and return a card with its target pile, or
 * nothing.
 */
#include "cardtable/CardGame.h"

#include <stdexcept>

#include "cardtable/Card.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/KlondikeRules.h"
#include "foundation/QVLog.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tervalo {

namespace {
const char* Bool(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// The value for the orientation is how many card widths the table is divided into, and must not be
// 0. Division is whole: a table 1080 wide with a value of 7 gives cards 154 wide, leaving 2 units
// over. Height follows from the same scale, rounded down, so cards keep their proportions.
void CardGame::SetUpCardWidth(bool isLandscape, int portraitValue, int landscapeValue) {
    const int n = isLandscape ? landscapeValue : portraitValue;
    const int w = ShareData::GetGameTableWidth(isLandscape) / n;
    const float s = static_cast<float>(w) / ShareData::CARD_WIDTH;
    const int h = static_cast<int>(s * ShareData::CARD_HEIGHT);
    Card::width = w;
    Card::height = h;
    Card::scale = s;
    for (Card* card : ShareData::cards)
        if (card) card->Rect().SetLocalScale({s, s, 1});
    // Pile slots are used without a null check, unlike the card slots above, so the piles must be
    // in place before this runs.
    for (Stack* pile : ShareData::stacks) {
        pile->SetBgImageScale(s, s, 1);
        pile->SetLayoutSize(w, h);
    }
}

bool CardGame::MagicMoveTransferZoneTest(const Card&, const Card&) const {
    return false;
}

// The number counts card slots, not decks. All slots become null, including those filled before,
// so cards have to be entered again afterwards.
void CardGame::SetNumberOfDecks(int number) {
    ShareData::cards.assign(number, nullptr);
}

void CardGame::SetNumberOfStacks(int number) {
    ShareData::stacks.assign(number, nullptr);
}

// An empty list changes nothing, so earlier ids and the flag stay. Otherwise the first id also
// becomes the pile that cards are dealt from.
void CardGame::SetMainStackIDs(std::vector<int> ids) {
    if (ids.empty()) return;
    mainStackIDs = std::move(ids);
    hasMainStacks = true;
    dealFromID = firstMainStackID = mainStackIDs.front();
}

void CardGame::SetFoundationStackIDs(std::vector<int> ids) {
    if (ids.empty()) return;
    foundationStackIDs = std::move(ids);
    hasFoundationStacks = true;
    // This is the last id in the order given, not necessarily the highest.
    lastFoundationID = foundationStackIDs.back();
}

void CardGame::SetDiscardStackIDs(std::vector<int> ids) {
    if (ids.empty()) return;
    discardStackIDs = std::move(ids);
    hasDiscardStacks = true;
    firstDiscardStackID = discardStackIDs.front();
}

// Each value is checked before anything is stored, so a bad one leaves the old order intact.
// Repeats are allowed: 1, 1, 2, 2 passes.
void CardGame::SetCardFamilies(int p1, int p2, int p3, int p4) {
    for (int p : {p1, p2, p3, p4})
        if (p < 1 || p > 4) throw std::invalid_argument("Card families can be between 1 and 4");
    cardDrawablesOrder = {p1, p2, p3, p4};
}

void CardGame::SetDirections(const std::vector<int>& codes) {
    std::vector<Stack::SpacingDirection> out;
    out.reserve(codes.size());
    for (int code : codes) {
        switch (code) {
            case 1:
                out.push_back(Stack::SpacingDirection::DOWN);
                break;
            case 2:
                out.push_back(Stack::SpacingDirection::UP);
                break;
            case 3:
                out.push_back(Stack::SpacingDirection::LEFT);
                break;
            case 4:
                out.push_back(Stack::SpacingDirection::RIGHT);
                break;
            default:
                // An unknown code still adds an entry, so each direction keeps the position its
                // code had in the list.
                out.push_back(Stack::SpacingDirection::NONE);
                break;
        }
    }
    directions = std::move(out);
}

// Throws when no main pile was set, so callers that can do without one ask HasMainStacks first, as
// the play-out does.
Stack* CardGame::GetMainStack() const {
    if (mainStackIDs.empty() || mainStackIDs.front() == -1) throw std::logic_error("No main stack specified");
    return ShareData::StackAt(mainStackIDs.front());
}

int CardGame::GetLastTableauId() const {
    if (lastTableauID == -1) throw std::logic_error("No last tableau stack specified");
    return lastTableauID;
}

Stack* CardGame::GetLastTableauStack() const {
    return ShareData::StackAt(GetLastTableauId());
}

Stack* CardGame::GetDealStack() const {
    return ShareData::StackAt(dealFromID);
}

Stack* CardGame::GetDiscardStack() const {
    if (firstDiscardStackID == -1) throw std::logic_error("No discard stack specified");
    return ShareData::StackAt(firstDiscardStackID);
}

// Shares the width left beside the cards among the gaps, at most half a card each. With a table of
// 1080, 7 cards of 135 and a divider of 8, 135 remains and each gap is 16, below the cap of 67.
// The result is negative when the cards are wider than the table. Card::width must be set first,
// and the divider must not be 0.
int CardGame::SetUpHorizontalSpacing(bool isLandscape, int numberOfCards, int divider) const {
    const int c = (ShareData::GetGameTableWidth(isLandscape) - numberOfCards * Card::width) / divider;
    return std::min(c, Card::width / 2);
}

void CardGame::ApplyDirectionBorders(bool isLandscape) {
    for (Stack* s : ShareData::stacks)
        if (s) s->SetSpacingMax(isLandscape);
}

// Suits 1 and 3 are black, 2 and 4 red, so the remainder by 2 gives the colour: Clubs and Spades
// match under SAME_COLOR but not under SAME_FAMILY.
bool CardGame::ColourRuleHolds(const Card& a, const Card& b, PlayMode mode) {
    switch (mode) {
        case PlayMode::SAME_COLOR:
            return a.Color % 2 == b.Color % 2;
        case PlayMode::ALTERNATING_COLOR:
            return a.Color % 2 != b.Color % 2;
        case PlayMode::DOESNT_MATTER:
            return true;
        case PlayMode::SAME_FAMILY:
            return a.Color == b.Color;
    }
    return false;
}

bool CardGame::CanCardBePlaced(const Stack& stack, const Card& card, PlayMode mode, PlayMode3 direction,
                               bool wrap, bool isTop) const {
    // An empty pile takes any card here; a limit on which card may start a pile has to come from
    // the caller.
    if (stack.IsEmpty()) return true;
    // With isTop the card is to lie on the pile's top card. Without it, the card is to lie beneath
    // the pile's first face-up card.
    const Card* r = isTop ? stack.GetTopCard() : stack.GetFirstUpCard();
    if (!r) return false;
    if (mode == PlayMode::ALTERNATING_COLOR && direction == PlayMode3::DESCENDING) {
        QVSdk::QVLog::Debug(
            std::string("=isTop=") + Bool(isTop) + "==topCardColor % 2==" + std::to_string(r->Color % 2) +
            "==cardColor % 2==" + std::to_string(card.Color % 2) +
            "==topCardRank==" + std::to_string(r->Rank) + "==wrap==" + Bool(wrap) +
            "=topCardRank=" + std::to_string(r->Rank) + "=cardRank=" + std::to_string(card.Rank));
    }
    // Klondike's tableau and foundation rules are the rules core's.
    const int lower = RulesCard(*r);
    const int moved = RulesCard(card);
    // The rules core is asked only when both cards have a valid suit and rank; otherwise the plain
    // comparison below decides.
    if (!wrap && lower != rules::kNoCard && moved != rules::kNoCard) {
        if (mode == PlayMode::ALTERNATING_COLOR && direction == PlayMode3::DESCENDING)
            return isTop ? rules::TableauTakes(lower, moved) : rules::FitsBelow(lower, moved);
        if (mode == PlayMode::SAME_FAMILY && direction == PlayMode3::ASCENDING && isTop)
            return rules::FoundationTakes(lower, moved);
    }
    if (!ColourRuleHolds(*r, card, mode)) return false;
    if (direction == PlayMode3::ASCENDING) return card.Rank == r->Rank + 1;
    // For a descending pile, a 7 fits on a top 8, while with isTop false a 9 fits beneath a
    // face-up run that begins with 8.
    return isTop ? card.Rank == r->Rank - 1 : card.Rank == r->Rank + 1;
}

// Checks neighbouring pairs from index to the top: 9, 8, 7 holds, 9, 8, 6 fails at the last pair.
// From the top card on there is no pair to check and the answer is true even for a face-down card,
// so the index should come from the face-up part.
bool CardGame::TestCardsUpToTop(const Stack& stack, int index, PlayMode mode) const {
    for (int i = index; i + 1 < stack.GetSize(); ++i) {
        const Card* lower = stack.GetCard(i);
        const Card* upper = stack.GetCard(i + 1);
        if (!lower || !upper) return false;
        if (!lower->isUp || !upper->isUp) return false;
        if (!ColourRuleHolds(*lower, *upper, mode)) return false;
        if (lower->Rank != upper->Rank + 1) return false;
    }
    return true;
}

// Tells whether the card already lies on a card equal to the other pile's top, so that moving it
// there would gain little. A red 7 on the 8 of Clubs against a top 8 of Spades is a match by value
// and by colour, but not by family.
bool CardGame::SameCardOnOtherStack(const Card& card, const Stack& otherStack, PlayMode2 mode2) const {
    if (!card.stack) return false;
    const int index = card.stack->GetIndexOfCard(&card);
    const Card* below = card.stack->GetCard(index - 1);
    if (index <= 0 || !below || !below->isUp || otherStack.IsEmpty()) return false;
    const Card* top = otherStack.GetTopCard();
    switch (mode2) {
        case PlayMode2::SAME_VALUE:
            return below->Rank == top->Rank;
        case PlayMode2::SAME_VALUE_AND_FAMILY:
            return below->Rank == top->Rank && below->Color == top->Color;
        case PlayMode2::SAME_VALUE_AND_COLOR:
            return below->Rank == top->Rank && below->Color % 2 == top->Color % 2;
    }
    return false;
}

std::optional<CardAndStack> CardGame::DoubleTap(Card& card) {
    if (Stack* target = DoubleTapTest(card)) return CardAndStack(card, *target);
    return std::nullopt;
}

// Looks from the lowest face-up card towards the top. The first card with a non-empty target wins
// at once; a move to an empty pile is only remembered, and the first such move is returned if
// nothing better turns up.
std::optional<CardAndStack> CardGame::DoubleTap(const Stack& stack) {
    std::optional<CardAndStack> toEmpty;
    const int first = stack.GetFirstUpCardPos();
    if (first < 0) return std::nullopt;
    for (int i = first; i < stack.GetSize(); ++i) {
        Card* card = stack.GetCard(i);
        if (!AddCardToMovementTest(*card)) continue;
        Stack* target = DoubleTapTest(*card);
        if (!target) continue;
        if (!target->IsEmpty()) return CardAndStack(*card, *target);
        if (!toEmpty) toEmpty = CardAndStack(*card, *target);
    }
    return toEmpty;
}

std::optional<CardAndStack> CardGame::HintTest() {
    std::vector<Card*> visited;
    visited.reserve(3);
    return HintTest(visited);
}

std::optional<CardAndStack> CardGame::FindBestSequenceToMoveToEmptyStack(PlayMode playMode) const {
    // Piles 0 to 9, three foundations among them, as the game has always looked.
    constexpr int kLastLooked = rules::kLastFoundation - 1;
    const Stack* empty = nullptr;
    for (int id = rules::kFirstTableau; id <= kLastLooked; ++id) {
        const Stack* s = ShareData::StackAt(id);
        // The search goes on after a hit, so the last empty pile found is the one used.
        if (s && s->IsEmpty()) empty = s;
    }
    if (!empty) return std::nullopt;
    const Card* best = nullptr;
    int bestLength = 0;
    for (int id = rules::kFirstTableau; id <= kLastLooked; ++id) {
        const Stack* s = ShareData::StackAt(id);
        if (!s || s->IsEmpty() || FoundationStacksContain(id)) continue;
        const int first = s->GetFirstUpCardPos();
        if (first < 0) continue;
        for (int pos = first; pos < s->GetSize(); ++pos) {
            if (!TestCardsUpToTop(*s, pos, playMode)) continue;
            const Card* card = s->GetCard(pos);
            const int length = s->GetSize() - pos;
            // A run starting at position 0 is the whole pile, and moving it would merely leave
            // another pile empty. Of equally long runs the first one found stays: in a pile of 6
            // with a run from position 3, the length is 3 and must beat the best so far.
            if (pos != 0 && CardTest(*empty, *card, true) && length > bestLength) {
                best = card;
                bestLength = length;
            }
            break;  // only the lowest position that holds a run counts per pile
        }
    }
    if (!best || MovementDoneRecently(*best, *empty)) return std::nullopt;
    return CardAndStack(*best, *empty);
}

// Reports whether the card recently left the destination, so that a hint does not send it straight
// back.
bool CardGame::MovementDoneRecently(const Card& card, const Stack& destination) const {
    if (!ShareData::recordList) return false;
    const auto& records = ShareData::recordList->Records();
    const size_t n = records.size();
    // The five newest records, never the oldest of the history.
    for (size_t k = 0; k < 5 && k + 1 < n; ++k) {
        // With 8 records this visits indexes 7 down to 3; with 3 records, 2 and 1; with a single
        // record, none.
        const auto& r = records[n - 1 - k];
        for (size_t i = 0; i < r.cardList.size(); ++i)
            if (r.cardList[i] == &card && r.originsStackList[i] == &destination) return true;
    }
    return false;
}

bool CardGame::TestIfMainStackTouched(platform::Vec2 screenPoint) const {
    for (int id : mainStackIDs) {
        const Stack* s = ShareData::StackAt(id);
        if (s && platform::RectTransformUtility::RectangleContainsScreenPoint(s->Rect(), screenPoint,
                                                                              platform::Camera::main()))
            return true;
    }
    return false;
}

// Builds a separate rules-core table from the piles on screen, keeping each pile's card order and
// faces. Piles and cards whose ids the rules core does not know are left out.
rules::Table CardGame::CurrentTable(int draw) {
    rules::Table table(draw);
    for (const Stack* pile : ShareData::stacks) {
        if (!pile || !rules::IsPile(pile->Id())) continue;
        // Cards are identified by Id here but by Color and Rank in RulesCard, so the two views
        // agree only while these match.
        for (const Card* c : pile->GetAllCards())
            if (c && rules::IsCard(c->Id)) table.Place(pile->Id(), c->Id, c->isUp);
    }
    return table;
}

// The table counts suits from 1 and the rules core from 0: Color 2 with Rank 12 becomes CardOf(1,
// 12). A suit or rank out of range gives kNoCard, which CanCardBePlaced takes as the sign to
// compare for itself.
int CardGame::RulesCard(const Card& card) {
    if (card.Color < 1 || card.Color > 4 || card.Rank < 1 || card.Rank > 13) return rules::kNoCard;
    return rules::CardOf(card.Color - 1, card.Rank);
}

void CardGame::DealNewGame() {
    DealCards();
    Load();
}

}  // namespace Tervalo
