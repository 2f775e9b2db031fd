/*
 * Holds the objects of the deal in play and the one routine that moves cards between piles. The
 * MoveToStack forms build a MoveRequest, and the last form records it, moves the cards one by one
 * with their score and combo effects, and ends in CompleteMove. That end comes from the last
 * card's tween, or directly when nothing is animated. Undo, drops and the wand's move share this
 * path and differ by option and the isMagic flag.
 */
#include "cardtable/ShareData.h"

#include <algorithm>
#include <memory>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/CardGameDogFood.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/Hint.h"
#include "cardtable/HintAuto.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/rules/KlondikeRules.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/MyOrientation.h"
#include "platform/log/HostLog.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

GameController* Controller() {
    return TablePlayState::Current().gameController;
}

// What the completion of one move needs to know.
struct MoveEnd {
    // Plain values are kept here because the completion may run from a tween, long after the
    // request has gone.
    int option;
    bool isMagic;
    int firstDestination;
};

void CompleteMove(const MoveEnd& end) {
    // A move made with OPTION_NO_RECORD leaves the pile spacing as it is.
    if (end.option != ShareData::OPTION_NO_RECORD) ShareData::UpdateStackSpacing();
    auto* game = ShareData::currentGame.get();
    // The moving flag goes down before the message below is posted, so its listeners find the game
    // no longer marked as moving.
    if (game) game->SetMovingCard(false);
    if (ShareData::gameLogic) ShareData::gameLogic->MarkSaveDue();
    // Only an ordinary recorded move is announced. Undo, unrecorded and reversed moves, the wand
    // and auto play stay silent.
    if (end.option == 0 && !end.isMagic && !(game && game->IsAutoPlay())) {
        EventManager::Instance().PostMessageData(MsgType::Game_Card_Move,
                                                 HandleEventAfterCardMoveData{end.firstDestination, false});
    }
}

}  // namespace

std::unique_ptr<CardGame> ShareData::currentGame;
std::unique_ptr<MovingCards> ShareData::movingCards;
std::unique_ptr<GameLogic> ShareData::gameLogic;
std::unique_ptr<RecordList> ShareData::recordList;
std::unique_ptr<GameScore> ShareData::gameScore;
std::unique_ptr<Hint> ShareData::hint;
std::unique_ptr<HintAuto> ShareData::hintAuto;
std::unique_ptr<AutoComplete> ShareData::autoComplete;

// Resets the owned objects in the reverse of their definition order above, so each destructor
// still finds the ones defined before its own, with the game last. The card and pile lists hold
// plain pointers, and clearing them deletes no card or pile.
void ShareData::Clear() {
    GameTableSize::Clear();
    autoComplete.reset();
    hintAuto.reset();
    allOneScoreTimeArr.reset();
    allThreeScoreTimeArr.reset();
    hint.reset();
    gameScore.reset();
    recordList.reset();
    gameLogic.reset();
    movingCards.reset();
    currentGame.reset();
    cards.clear();
    stacks.clear();
}

// An id is an index into the list. Ids out of range, such as the -1 of a saved record without
// origin, give null, and so can an empty slot.
Card* ShareData::CardAt(int id) {
    if (id < 0 || id >= static_cast<int>(cards.size())) return nullptr;
    return cards[id];
}

Stack* ShareData::StackAt(int id) {
    if (id < 0 || id >= static_cast<int>(stacks.size())) return nullptr;
    return stacks[id];
}

int ShareData::GetSettingDifficulty() {
    return SettingManager::Instance().GetDifficulty();
}

bool ShareData::IsLeftHand() {
    return SettingManager::Instance().IsLeftHand();
}

bool ShareData::IsAutoHint() {
    return SettingManager::Instance().IsAutoHint();
}

// Empty slots are skipped, so a place in the result need not equal the card id: with slot 1 empty,
// card 2 comes out at index 1.
std::vector<Card::Data> ShareData::GetCardDataList() {
    std::vector<Card::Data> out;
    out.reserve(cards.size());
    for (const Card* c : cards)
        if (c) out.push_back(c->GetData());
    return out;
}

void ShareData::UpdateStackSpacing() {
    for (Stack* s : stacks)
        if (s) s->UpdateSpacing();
}

void ShareData::MoveToStack(const std::vector<Card*>& moveCards, Stack* destination, bool animate,
                            double duration) {
    // The destination is repeated once per card, since the request pairs the two lists by index.
    // Option 0 records the move.
    MoveToStack(
        MoveRequest{moveCards, std::vector<Stack*>(moveCards.size(), destination), 0, animate, duration});
}

void ShareData::MoveToStack(const std::vector<Card*>& moveCards, Stack* destination, int option, bool animate,
                            double duration) {
    MoveToStack(MoveRequest{moveCards, std::vector<Stack*>(moveCards.size(), destination), option, animate,
                            duration});
}

void ShareData::MoveToStack(Card* card, Stack* destination, bool animate, double duration, bool isMagic) {
    MoveToStack(MoveRequest{{card}, {destination}, 0, animate, duration, isMagic});
}

void ShareData::MoveToStack(Card* card, Stack* destination, int option, bool animate, double duration,
                            bool isMagic) {
    MoveToStack(MoveRequest{{card}, {destination}, option, animate, duration, isMagic});
}

void ShareData::MoveToStack(const std::vector<Card*>& moveCards, const std::vector<Stack*>& destinations,
                            int option, bool animate, double duration, bool isMagic) {
    MoveToStack(MoveRequest{moveCards, destinations, option, animate, duration, isMagic});
}

// Works through the cards in order; each destination must be a real pile, because it is
// dereferenced unchecked. An empty request, or lists of unequal length, changes nothing.
void ShareData::MoveToStack(const MoveRequest& request) {
    const std::vector<Card*>& moveCards = request.cards;
    const std::vector<Stack*>& destinations = request.destinations;
    const int option = request.option;
    const bool animate = request.animate;
    const double duration = request.duration;
    const bool isMagic = request.isMagic;
    if (moveCards.empty() || destinations.size() != moveCards.size()) return;
    GameController* controller = Controller();

    if (option == 0) {
        // Recording comes before the loop because the record reads each card's origin from its
        // current pile.
        if (!isMagic && recordList) recordList->Add(moveCards);
    } else if (option == OPTION_REVERSED_RECORD) {
        // Undo replays a sub-move in recorded order, so A, B, C stored as C, B, A goes back with C
        // first.
        if (!isMagic && recordList) recordList->Add(std::vector<Card*>(moveCards.rbegin(), moveCards.rend()));
    } else if (option == OPTION_UNDO) {
        if (controller) controller->CardMoveMoveRecoveryZoneCombBreak();
    }

    // The first card's pile stands for the origin of the whole move, and is read before that card
    // leaves it.
    Stack* origin = moveCards.front()->stack;
    // Raised before any tween starts; CompleteMove lowers it again.
    if (currentGame) currentGame->SetMovingCard(animate);
    const MoveEnd end{option, isMagic, destinations.front()->Id()};

    // The completion rides on the last card that actually moves: a skipped card has no tween to end it.
    int lastMoving = -1;
    for (size_t i = 0; i < moveCards.size(); ++i)
        if (isMagic || moveCards[i]->stack != destinations[i]) lastMoving = static_cast<int>(i);

    for (size_t i = 0; i < moveCards.size(); ++i) {
        Card* card = moveCards[i];
        Stack* destination = destinations[i];
        // The source id and the start position are read before the card is removed, as the
        // collection step further down needs where it came from.
        const int sourceId = card->GetStackId();
        if (!isMagic && card->stack == destination) continue;

        const platform::Vec3 startPos = card->WorldPosition();
        card->RemoveFromCurrentStack();
        destination->SetAsLastSibling();

        const int destId = destination->Id();
        if (rules::IsFoundation(destId)) {
            // Foundation points are given for the wand's move too; only the combo call differs,
            // with no duration and a false flag.
            if (gameScore) gameScore->AddScoreCard(rules::kFoundationCardScore, *card);
            if (controller) {
                if (isMagic) {
                    controller->CardMoveRecoveryZoneComb(0, false);
                } else {
                    controller->CardMoveRecoveryZoneComb(duration, true);
                }
            }
        } else if (rules::IsTableau(destId)) {
            platform::HostLog::Log("=MoveToStack===id===" + std::to_string(destId));
            // A card landing on a tableau pile ends the running combo, as an undo does above.
            if (controller) controller->CardMoveMoveRecoveryZoneCombBreak();
        }

        // The wand can pick a card that lies face down, so it is turned up before it joins the new
        // pile.
        if (isMagic && !card->isUp) card->FlipUp(false);

        const bool carriesCompletion = static_cast<int>(i) == lastMoving;
        if (animate) {
            std::function<void()> done;
            // Only one card gets the completion, so the move ends once however many cards travel.
            if (carriesCompletion) done = [end] { CompleteMove(end); };
            destination->AddCardWithAnim(card, std::move(done), duration);
        } else {
            destination->AddCard(card);
        }

        // Applies only to a card in state 1 that reaches a foundation. It is marked as collected
        // first, then the collection runs from the old position to the tween position.
        if (rules::IsFoundation(destId) && card->CardDoggFoodState == 1) {
            card->SetCardDogFoodAlreadyGeted();
            CardGameDogFood::Collect(startPos, card->TweenPosWorld(), sourceId);
        }

        // Turns up the card that the wand's move exposed. The stock is left out because its cards
        // lie face down; for a player's drop MovingCards::MoveToDestination does this step.
        if (isMagic && origin && !origin->IsEmpty() && !origin->GetTopCard()->isUp &&
            !rules::IsStock(origin->Id()))
            origin->GetTopCard()->FlipUp(true);
    }

    // Only a plain move outside auto play, with the game not yet won, leads to the discard check.
    if (option == 0 && !isMagic && currentGame && !currentGame->IsAutoPlay() &&
        !(gameLogic && gameLogic->isWin))
        currentGame->CheckEmptyDiscardStack();

    // Without a tween to end it (no animation, or no card moved), the move completes before returning.
    if (!animate || lastMoving < 0) CompleteMove(end);
}

// Brings the table to rest at once. The limit of 64 rounds keeps completions that go on starting
// moves from looping forever.
void ShareData::FinishAllMoves() {
    // Completions may start further moves (the waste tidy-up); keep going until the table is at rest.
    for (int guard = 0; guard < 64 && AnyCardMoving(); ++guard)
        for (Card* c : cards)
            if (c) c->FinishMoves();
    // Flips and shakes end with their clips; headless play ends them too.
    for (Card* c : cards)
        if (c) c->FinishClip();
}

// Empty slots in the card list count as not moving.
bool ShareData::AnyCardMoving() {
    return std::any_of(cards.begin(), cards.end(), [](const Card* c) { return c && c->IsMoving(); });
}

}  // namespace Tervalo
