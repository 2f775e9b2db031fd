/*
 * Keeps the card ids of all piles in one array, cut into piles by running offsets, and lets the
 * solver move and test cards on it. After Reset(), AddCard() and RemoveFromCurrentStack() do the
 * shifting and keep the offsets and each card's own Stack in step; the MoveToStack() forms are
 * built on that pair. The placement tests only read, answering from the rules core or from a
 * pile's top or first face-up card.
 */
#include "cardtable/GameVirtualTable.h"

#include <algorithm>

namespace Tervalo {

void GameVirtualTable::Reset(int cards, int stacks) {
    cardLen = static_cast<int8_t>(std::clamp(cards, 0, kMaxCards));
    stackCount = static_cast<int8_t>(std::clamp(stacks, 0, kMaxStacks));
    Cards.fill(GameVirtualCard{});
    order.fill(-1);
    // With every offset at zero all piles are empty; start[stackCount] is the number of cards laid
    // out so far.
    start.fill(0);
    stackTypes.fill(0);
    stockMask = 1u << kStock;
    wasteMask = (1u << kSlot11) | (1u << kSlot12) | (1u << kSlot13);
}

// Piles in neither mask, such as the tableau, leave the card's face as it was.
void GameVirtualTable::UpdateFilpState(int stackId, GameVirtualCard& card) const {
    if (stockMask & (1u << stackId)) {
        card.FlipDown();
    } else if (wasteMask & (1u << stackId)) {
        card.FlipUp();
    }
}

// With offsets 0, 2, 3, adding card 9 to pile 0 moves order[2] to order[3], writes 9 at order[2]
// and makes the offsets 0, 3, 4. The card must be off its old pile first, or its id would be
// listed twice. A bad id or a full array changes nothing.
void GameVirtualTable::AddCard(int stackId, int cardId) {
    if (!HasStack(stackId) || cardId < 0 || cardId >= cardLen) return;
    const size_t total = start[static_cast<size_t>(stackCount)];
    if (total >= static_cast<size_t>(kMaxCards)) return;
    const size_t pos = start[static_cast<size_t>(stackId) + 1];
    // The ranges overlap and move right, so the copy has to run from the end; a forward copy would
    // overwrite ids not yet moved.
    std::copy_backward(order.begin() + static_cast<std::ptrdiff_t>(pos),
                       order.begin() + static_cast<std::ptrdiff_t>(total),
                       order.begin() + static_cast<std::ptrdiff_t>(total + 1));
    order[pos] = static_cast<int8_t>(cardId);
    for (int q = stackId + 1; q <= stackCount; ++q) ++start[static_cast<size_t>(q)];
    GameVirtualCard& card = Card(cardId);
    card.SetStack(stackId);
    UpdateFilpState(stackId, card);
}

// The reverse of AddCard(): with offsets 0, 2, 3, taking out the bottom card of pile 0 moves two
// ids down, sets order[2] to -1 and makes the offsets 0, 1, 2.
void GameVirtualTable::RemoveFromCurrentStack(int cardId) {
    if (cardId < 0 || cardId >= cardLen) return;
    GameVirtualCard& card = Card(cardId);
    const int p = card.Stack;
    if (!HasStack(p)) return;
    const size_t total = start[static_cast<size_t>(stackCount)];
    const auto first = order.begin() + start[static_cast<size_t>(p)];
    const auto last = order.begin() + start[static_cast<size_t>(p) + 1];
    const auto it = std::find(first, last, static_cast<int8_t>(cardId));
    if (it != last) {
        std::copy(it + 1, order.begin() + static_cast<std::ptrdiff_t>(total), it);
        order[total - 1] = -1;
        for (int q = p + 1; q <= stackCount; ++q) --start[static_cast<size_t>(q)];
    }
    card.SetStack(-1);
}

// Like the two lookups below, this indexes Cards without a check, so the id must be valid; a card
// on no pile gives false, or -1 for the index.
bool GameVirtualTable::IsTopCard(int cardId) const {
    const int p = Card(cardId).Stack;
    return HasStack(p) && Stack(p).CheckCardIsLast(cardId);
}

bool GameVirtualTable::IsFirstCard(int cardId) const {
    const int p = Card(cardId).Stack;
    if (!HasStack(p)) return false;
    const auto list = CardsOf(p);
    return !list.empty() && list.front() == cardId;
}

int GameVirtualTable::GetIndexOnStack(int cardId) const {
    const int p = Card(cardId).Stack;
    return HasStack(p) ? Stack(p).GetIndexOfCard(cardId) : -1;
}

// Cards move one by one, so a run must be given bottom first to keep its order. The ids must not
// be a view of this table's own order array, because each move shifts it. When the lists differ in
// length the surplus is ignored, and an unknown destination leaves the card on no pile.
void GameVirtualTable::MoveToStack(std::span<const int8_t> cardIds, std::span<const int8_t> destinations) {
    const size_t n = std::min(cardIds.size(), destinations.size());
    for (size_t i = 0; i < n; ++i) {
        const int id = cardIds[i];
        if (id < 0 || id >= cardLen) continue;
        RemoveFromCurrentStack(id);
        AddCard(destinations[i], id);
        // This has to follow AddCard(), which turns a card landing on the stock face down.
        if (!Card(id).IsUp) Card(id).FlipUp();
    }
    DoCheckEmptyDiscardStack(kSlot11, kSlot12, kSlot13);
}

void GameVirtualTable::MoveToStack(int cardId, int destination) {
    const int8_t card[1] = {static_cast<int8_t>(cardId)};
    const int8_t dest[1] = {static_cast<int8_t>(destination)};
    MoveToStack(card, dest);
}

void GameVirtualTable::MoveToStack(std::span<const int8_t> cardIds, int destination) {
    std::array<int8_t, kMaxCards> dests{};
    const size_t n = std::min(cardIds.size(), dests.size());
    std::fill_n(dests.begin(), n, static_cast<int8_t>(destination));
    MoveToStack(cardIds.first(n), std::span<const int8_t>(dests.data(), n));
}

void GameVirtualTable::DoCheckEmptyDiscardStack(int discard1, int discard2, int discard3) {
    if (!HasStack(discard1) || !HasStack(discard2) || !HasStack(discard3)) return;
    // MoveToStack() ends by calling this method, so each shift below enters it again; two filled
    // front slots end it here.
    if (!Stack(discard1).IsEmpty() && !Stack(discard2).IsEmpty()) return;
    // Each shift is a move of its own and closes the gaps again before the next.
    if (!Stack(discard2).IsEmpty()) MoveToStack(Stack(discard2).GetTopCard()->ID, discard1);
    if (!Stack(discard3).IsEmpty()) MoveToStack(Stack(discard3).GetTopCard()->ID, discard2);
}

// An empty pile takes any card here, unlike CardTest(). Otherwise the reference is the top card,
// or the first face-up card when isTop is false, and a pile with no face-up card then refuses.
bool GameVirtualTable::CanCardBePlaced(int stackId, const GameVirtualCard& card, PlayMode mode,
                                       PlayMode3 direction, bool wrap, bool isTop) const {
    const GameVirtualStack stack = Stack(stackId);
    if (stack.IsEmpty()) return true;
    const GameVirtualCard* ref = isTop ? stack.GetTopCard() : stack.GetFirstUpCard();
    if (!ref) return false;
    const bool colourHolds =
        mode == PlayMode::ALTERNATING_COLOR ? ref->Color % 2 != card.Color % 2 : ref->Color == card.Color;
    if (!colourHolds) return false;
    // The wanted rank step from the reference card to the card, and its wrap-around (king to ace) twin.
    const bool upward = direction == PlayMode3::ASCENDING || !isTop;
    // Against a first face-up 7 the card must be an 8, since the pile's run would go onto it.
    if (upward) return card.Rank == ref->Rank + 1 || (wrap && ref->Rank == 13 && card.Rank == 1);
    return card.Rank == ref->Rank - 1 || (wrap && ref->Rank == 1 && card.Rank == 13);
}

// A tableau top of rank 8 and suit 1 gives rank 7 with an even suit; a foundation top of rank 5
// gives rank 6 in the same suit. The result is a snapshot, so it must be built again once the pile
// changes.
GameVirtualTable::TopTest GameVirtualTable::TopTestFor(int stackId) const {
    // The same answers as CardTest against the top card, for one pile and many cards.
    TopTest test;
    const bool tableau = rules::IsTableau(stackId);
    if (!tableau && !rules::IsFoundation(stackId)) return test;
    const GameVirtualStack stack = Stack(stackId);
    if (stack.IsEmpty()) {
        test.kind = tableau ? TopTest::Kind::King : TopTest::Kind::Ace;
        return test;
    }
    const GameVirtualCard& top = *stack.GetTopCard();
    test.kind = tableau ? TopTest::Kind::Alternating : TopTest::Kind::SameSuit;
    test.rank = static_cast<int8_t>(tableau ? top.Rank - 1 : top.Rank + 1);
    test.color = top.Color;
    return test;
}

// An empty pile goes to PileTakes() with kNoCard even when isTop is false. The rules core is asked
// by id, so the card's ID must be a real one.
bool GameVirtualTable::CardTest(int stackId, const GameVirtualCard& card, bool isTop) const {
    if (!rules::IsTableau(stackId) && !rules::IsFoundation(stackId)) return false;
    const GameVirtualStack stack = Stack(stackId);
    const GameVirtualCard* top = stack.GetTopCard();
    // A foundation is always asked about its top card.
    if (isTop || rules::IsFoundation(stackId) || !top)
        return rules::PileTakes(stackId, top ? top->ID : rules::kNoCard, card.ID);
    const GameVirtualCard* lowest = stack.GetFirstUpCard();
    return lowest && rules::FitsBelow(lowest->ID, card.ID);
}

bool GameVirtualTable::IsConnect(const GameVirtualCard& card, int destination) const {
    const GameVirtualStack dest = Stack(destination);
    // A face-down top card blocks the pile. The moving card's own face is not looked at; Test()
    // adds that.
    if (!dest.IsEmpty() && !dest.GetTopCard()->IsUp) return false;
    return CardTest(destination, card, true);
}

bool GameVirtualTable::Test(const GameVirtualCard& card, int destination) const {
    return card.IsUp && IsConnect(card, destination);
}

bool GameVirtualTable::IsConnectFromFirstUpCard(const GameVirtualCard& card, int destination) const {
    const GameVirtualStack dest = Stack(destination);
    // Without the empty check, CardTest() would fall back to the empty-pile rule, although there
    // is no run to move onto the card.
    if (dest.IsEmpty() || !dest.GetFirstUpCard()) return false;
    return CardTest(destination, card, false);
}

}  // namespace Tervalo
