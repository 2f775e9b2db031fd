/*
 * Plays the rest of a deal as a routine started through EventManager. Each pass of its loop asks
 * the current game for the next card and pile, books the move with the score and the undo record,
 * sends the card off animated and leaves the landing work to a callback. When nothing fits it
 * draws from the stock instead. The loop ends on a win, when the current game is gone, or when no
 * card fits and the stock is empty. Card also reads isRunning, to relax its face-up checks
 * meanwhile.
 */
#include "cardtable/AutoComplete.h"

#include <string>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/CardGameDogFood.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/TableScreens.h"
#include "cardtable/rules/KlondikeRules.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

namespace {
GameController* Controller() {
    return TablePlayState::Current().gameController;
}
}  // namespace

// The flag goes up before the routine starts, so a second call returns at once instead of running
// two play-outs over the same cards. AutoStart has no such guard of its own.
void AutoComplete::Start() {
    if (isRunning) return;
    isRunning = true;
    showAutoButton = false;
    AutoStart();
}

void AutoComplete::AutoStart() {
    if (ShareData::currentGame) ShareData::currentGame->SetAutoPlay(true);
    EventManager::Instance().StartRoutine(DoAutoAction());
}

platform::Routine AutoComplete::DoAutoAction() {
    auto* logic = ShareData::gameLogic.get();
    while (ShareData::currentGame && logic && !logic->isWin) {
        auto& game = *ShareData::currentGame;
        Stack* stock = game.HasMainStacks() ? game.GetMainStack() : nullptr;
        if (const auto next = game.AutoCompletePhaseTwo()) {
            Card* card = next->GetCard();
            Stack* destination = next->GetStack();
            card->gameObject().SetAsLastSibling();
            if (auto* score = ShareData::gameScore.get()) {
                score->AddStep();
                score->Move(*card, *destination);
            }
            // Pile and id are read before the card leaves: RemoveFromCurrentStack clears
            // card->stack, after which GetStackId would give -1 and the undo record would have no
            // origin.
            Stack* origin = card->stack;
            const int originId = card->GetStackId();
            if (ShareData::recordList) ShareData::recordList->Add(std::vector<Card*>{card}, origin);
            card->RemoveFromCurrentStack();
            destination->SetAsLastSibling();
            destination->AddCardWithAnim(
                card, [card, destination, originId] { Arrive(card, destination, originId); }, SoundDalay);
            logic->TestIfWon();
            if (logic->isWin) {
                // The last card's points come on its arrival; the win handling reads the score after it.
                co_await platform::WaitUntil{[] { return !ShareData::AnyCardMoving(); }};
                break;
            }
            co_await platform::WaitSeconds{SoundDalay};
            continue;
        }
        // No wait follows a draw, so draws run back to back within the frame until a card fits or
        // the stock is empty.
        if (stock && !stock->IsEmpty()) {
            if (game.MainStackTouch() != 0) {
                if (auto* score = ShareData::gameScore.get()) score->AddStep();
                if (auto* controller = Controller()) controller->CardMoveMoveRecoveryZoneCombBreak();
                game.TestAfterMove();
            }
            logic->TestIfWon();
            continue;
        }
        // Nothing fits and nothing is left to draw: stop rather than spin inside the frame. The table goes
        // back to the player without an after-move message, which would only offer the same play-out again.
        QVSdk::QVLog::Warning("[AutoComplete] no card fits and the stock is empty; stopping");
        Finish(false);
        if (ShareData::hint && ShareData::hint->IsNoMove()) TableScreens::Current().ShowRetry();
        co_return;
    }
    Finish(true);
}

// Takes back both things that Start and AutoStart switched on: the running flag and the game's
// auto-play mode.
void AutoComplete::Finish(bool announce) {
    isRunning = false;
    if (ShareData::currentGame) ShareData::currentGame->SetAutoPlay(false);
    if (announce) EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
}

void AutoComplete::Arrive(Card* card, Stack* destination, int originId) {
    destination->UpdateShadows();
    if (ShareData::currentGame) ShareData::currentGame->TestAfterMove();
    GameController* controller = Controller();
    const int id = destination->Id();
    if (!rules::IsFoundation(id)) {
        if (controller) controller->CardMoveMoveRecoveryZoneCombBreak();
    } else {
        if (ShareData::gameScore) ShareData::gameScore->AddScoreCard(rules::kFoundationCardScore, *card);
        if (controller) controller->CardMoveRecoveryZoneComb(SoundDalay, true);
        // State 1 turns to 2 before collecting, so the same card landing on a foundation again is
        // not collected twice.
        if (card->GetCardDogFoodState() == 1) {
            card->SetCardDogFoodAlreadyGeted();
            CardGameDogFood::Collect(card->WorldPosition(), card->TweenPosWorld(), originId);
        }
    }
    QVSdk::QVLog::Debug("==DoAutoAction==card.Rank==" + std::to_string(card->Rank) +
                        "==Color==" + std::to_string(card->Color));
}

}  // namespace Tervalo
