/*
 * Shows the player a possible move and tells whether the game has none left. Start() leads to
 * MoveCard(), which asks the game for a move and, failing that, looks ahead through stock and
 * waste. The controller plays each hint and its callback either stops the run or starts the second
 * half of a two-step hint. The look-ahead passes such a pair on through oneStack, twoStack and
 * twoHintCard.
 */
#include "cardtable/Hint.h"

#include <string>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TableScreens.h"
#include "cardtable/rules/Piles.h"
#include "foundation/QVLog.h"

namespace Tervalo {

namespace {

using rules::kFirstFoundation;
using rules::kLastFoundation;
using rules::kStock;
constexpr int kLastTarget = rules::kLastFoundation;

Stack* S(int id) {
    return ShareData::StackAt(id);
}

// A card fits when some tableau pile or foundation takes it now.
bool FitsAnyPile(const Card& card) {
    for (int p = rules::kFirstTableau; p <= kLastTarget; ++p)
        if (card.IsConnect(*S(p))) {
            QVSdk::QVLog::Debug("[Hint] look-ahead: rank " + std::to_string(card.Rank) + " suit " +
                                std::to_string(card.Color) + " fits pile " + std::to_string(p));
            return true;
        }
    return false;
}

}  // namespace

// A card on no pile is a run of its own, and a negative index gives an empty run.
std::vector<Card*> Hint::RunFrom(Card* card) {
    Stack* pile = card->stack;
    if (!pile) return {card};
    std::vector<Card*> run;
    for (int i = pile->GetIndexOfCard(card); i >= 0 && i < pile->GetSize(); ++i)
        run.push_back(pile->GetCard(i));
    return run;
}

void Hint::Start() {
    visited.clear();
    showedFirstHint = false;
    counter = 0;
    isRunning = true;
    MoveCard();
}

void Hint::MoveCard() {
    auto* game = ShareData::currentGame.get();
    if (!game) return;
    const auto found = game->HintTest(visited);
    if (gameController) gameController->ClearHintGos();
    if (found) {
        showedFirstHint = true;
        MakeHint(found->GetCard(), found->GetStack(), nullptr, true, 0);
    } else {
        Stack* stock = MainStackHint();
        // HintMainStack() sets these three only for a two-step move, so an old pair has to go
        // first or it would be shown again when a plain draw is enough.
        oneStack = nullptr;
        twoStack = nullptr;
        twoHintCard = nullptr;
        if (!stock || !HintMainStack()) {
            TableScreens::Current().ShowRetry();
            isRunning = false;
            return;
        }
        if (twoHintCard) {
            // isDelete is false so that the first ghost stays on the table while the second step
            // plays.
            MakeHint(
                twoHintCard, oneStack, [this] { FirstStepDone(); }, false, 0);
        } else {
            MakeHint(stock);
        }
    }
    ++counter;
}

void Hint::MakeHint(Card* card, Stack* destination, std::function<void()> callback, bool isDelete,
                    float addY) {
    visited.push_back(card);
    const auto run = RunFrom(card);
    // Without a callback the hint is a single step: it stops the run, removes its ghost and lands
    // with no offset, whatever the caller passed for the last two.
    if (!callback) {
        callback = [this] { Stop(); };
        isDelete = true;
        addY = 0;
    }
    if (gameController) gameController->HintMove(run, destination, std::move(callback), isDelete, addY);
}

void Hint::MakeHint(Stack* destination) {
    if (gameController) gameController->HintMainStack(destination, [this] { Stop(); });
}

void Hint::FirstStepDone() {
    // This runs as a delayed callback, so Stop() may have been called since the first step began.
    if (!isRunning || !twoStack || !oneStack) {
        if (gameController) gameController->ClearHintGos();
        return;
    }
    Card* first = twoStack->GetFirstUpCard();
    if (!first) {
        if (gameController) gameController->ClearHintGos();
        isRunning = false;
        return;
    }
    // The first ghost still lies on oneStack, so the second lands 45 units lower to leave it
    // visible.
    MakeHint(
        first, oneStack, [this] { SecondStepDone(); }, true, -45);
}

void Hint::SecondStepDone() {
    if (gameController) gameController->ClearHintGos();
    isRunning = false;
}

// The stock is returned even when it is empty, as long as one of the waste slots holds a card,
// because the waste can be turned over.
Stack* Hint::MainStackHint() const {
    auto* game = ShareData::currentGame.get();
    if (!game || !game->HasMainStacks()) return nullptr;
    for (int id = rules::kWasteNewest; id <= kStock; ++id)
        if (S(id) && !S(id)->IsEmpty()) return S(kStock);
    return nullptr;
}

bool Hint::HintMainStack() {
    // With no game logic, draw one is assumed; a mode other than these two gets no look-ahead.
    const int mode = ShareData::gameLogic ? ShareData::gameLogic->diffculty : ShareData::DIFFICULTY_1;
    if (mode == ShareData::DIFFICULTY_1) return DrawOneLookAhead();
    if (mode == ShareData::DIFFICULTY_3) return DrawThreeLookAhead();
    return false;
}

bool Hint::DrawOneLookAhead() {
    // Drawing one at a time brings every stock and waste card up in turn.
    for (int id = rules::kWasteNewest; id <= kStock; ++id)
        for (const Card* c : S(id)->GetAllCards())
            if (FitsAnyPile(*c)) return true;
    // A foundation card laid back on the tableau can make room for a run.
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
        Card* top = S(f)->GetTopCard();
        if (!top) continue;
        for (int k = rules::kFirstTableau; k <= kLastTarget; ++k) {
            if (!top->IsConnect(*S(k))) continue;
            for (int i = rules::kFirstTableau; i <= kLastTarget; ++i) {
                // Say a red 6 tops the foundation, pile k ends in a black 7 and the face-up run of
                // pile i starts with a black 5. The 6 goes onto k, then the run from i onto the 6.
                if (i == k || !top->IsConnectFromFirstUpCard(*S(i))) continue;
                oneStack = S(k);
                twoStack = S(i);
                twoHintCard = top;
                return true;
            }
        }
    }
    return false;
}

bool Hint::DrawThreeLookAhead() const {
    const Stack* s11 = S(rules::kWasteNewest);
    const Stack* s12 = S(rules::kWasteMiddle);
    const Stack* s13 = S(rules::kWasteOldest);
    const Stack* stock = S(kStock);
    const int n = stock->GetSize();
    // Positions count from 1 at the top of the stock, so position 3 is the third card drawn.
    const auto fromTop = [&](int position) { return stock->GetCardFromTop(position - 1); };
    // After the waste is turned over, the old waste comes first: slot 13 from its bottom, then 12.
    if ((s13->GetSize() + 1) % 3 == 0 && !s12->IsEmpty() && FitsAnyPile(*s12->GetCard(0))) return true;
    if (s13->GetSize() >= 2)
        for (int i = 2; i < s13->GetSize(); i += 3)
            if (FitsAnyPile(*s13->GetCard(i))) return true;
    // The rest of this pass: every third card, and the last one however many are left.
    for (int p = 3; p <= n; p += 3)
        if (FitsAnyPile(*fromTop(p))) return true;
    // With 7 cards left the draws show positions 3, 6 and 7.
    if (n > 0 && FitsAnyPile(*fromTop(n))) return true;
    // The next pass: the stock follows the old waste, shifted by its size.
    const int w = s11->GetSize() + s12->GetSize() + s13->GetSize();
    // With 4 old waste cards one is left over after the first three, so the next draw ends on
    // stock position 2, then 5, 8 and so on. A waste size divisible by 3 gives c = 3, the
    // positions already tried above.
    const int c = 3 - w % 3;
    if (c != 3)
        for (int p = c; p <= n; p += 3)
            if (FitsAnyPile(*fromTop(p))) return true;
    return false;
}

// A two-step move counts as a move too. The look-ahead may change oneStack, twoStack and
// twoHintCard even though nothing is shown.
bool Hint::IsNoMove() {
    auto* game = ShareData::currentGame.get();
    if (!game) return true;
    if (game->HintTest()) return false;
    return !(MainStackHint() && HintMainStack());
}

}  // namespace Tervalo
