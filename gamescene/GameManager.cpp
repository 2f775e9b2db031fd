/*
 * Turns menu requests, card moves and application pauses into calls on the card table's logic,
 * score, hints and records. Awake subscribes the handlers to the event bus, and from then on
 * messages drive almost everything. The deal requests stop the hints, reset the automatic
 * completion flag and hand over to the shared game logic, while each finished card move goes
 * through one handler that decides on automatic collection, the win and the retry offer. The table
 * objects are reached through ShareData and gameController, which may be absent, so handlers test
 * them before use. winHandled links the parts: a started deal clears it and the first win sets it.
 */
#include "gamescene/GameManager.h"

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameDate.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Piles.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/PlayerManager.h"
#include "gamescene/SettingManager.h"
#include "gamescene/UIRetry.h"

namespace Tervalo {

// The listeners capture a handle instead of this and look it up on each message. OnDestroy leaves
// them on the bus, so that lookup is what makes a message arriving after destruction do nothing.
void GameManager::Awake() {
    isTest = false;
    Instance = this;
    SubscribeLoadComplete();
    iCoin = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0);
    LoadPlayerData();
    EventManager::Instance().AddListener(MsgType::Game_Card_Move,
                                         [self = handleAs<GameManager>()](const auto& m) {
                                             if (auto* gm = self.get()) gm->HandleEventAfterCardMove(m);
                                         });
    // Subscribes handlers that need no payload; the message itself is dropped. Handlers that read
    // the payload are added separately with their own lambda.
    const auto on = [self = handleAs<GameManager>()](std::string_view name, void (GameManager::*handler)()) {
        EventManager::Instance().AddListener(name, [self, handler](const auto&) {
            if (auto* gm = self.get()) (gm->*handler)();
        });
    };
    on(MsgType::UI_Menu_Undo, &GameManager::HandleEventUndo);
    on(MsgType::UI_Menu_NewGame, &GameManager::HandleEventNewGame);
    on(MsgType::UI_Menu_NewWinableGame, &GameManager::HandleEventNewWinableGame);
    on(MsgType::UI_Menu_Replay, &GameManager::HandleEventReplayGame);
    on(MsgType::UI_Menu_Hit, &GameManager::HandleEventHint);
    on(MsgType::Game_AutoComplete, &GameManager::HandleAutoComplete);
    on(MsgType::UI_Setting_AutoHint_Changed, &GameManager::HandleEventSettingAutoHint);
    // A new front style or a chosen back redraws every table card.
    on(MsgType::Game_CardFrontStyleChange, &GameManager::UpdateCardFrontStyle);
    on(MsgType::Game_CardBackStyleChange, &GameManager::UpdateCardFrontStyle);
    EventManager::Instance().AddListener(
        MsgType::Game_StateChange,
        [self = handleAs<GameManager>()](const auto& m) {
            // Only a payload equal to Started clears the flag. A message without a GameState, or
            // with another state, leaves the win marked as handled.
            if (auto* gm = self.get();
                gm && m.template Data<GameState>() && *m.template Data<GameState>() == GameState::Started)
                gm->winHandled = false;
        },
        true);
    EventManager::Instance().AddListener(MsgType::UI_Menu_DailyGame,
                                         [self = handleAs<GameManager>()](const auto& m) {
                                             if (auto* gm = self.get()) gm->HandleEventDailyGame(m);
                                         });
}

namespace {

// Counted before the deal is chosen, so the deal source sees the first classic deal as 1.
void CountClassicDeal() {
    auto& player = PlayerManager::Instance();
    player.SavePlayTime();
    player.SaveClassicPlayTime();
    player.CheckFirstStart();
}

// Only 1 counts as draw one; every other value is counted as draw three.
void CountDailyDeal(int drawMode) {
    auto& player = PlayerManager::Instance();
    player.SavePlayTime();
    if (drawMode == 1)
        player.SaveDaily1PlayTime();
    else
        player.SaveDaily3PlayTime();
}

}  // namespace

// Hints are stopped first, while the old deal is still on the table, and the deal is counted
// before NewGame for the reason given at CountClassicDeal.
void GameManager::HandleEventNewGame() {
    if (gameController) gameController->StopAllHint();
    CountClassicDeal();
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Normal, GameDates::Now(), -1);
}

// Differs from a normal new game only in the type passed on; it raises the same classic counters.
void GameManager::HandleEventNewWinableGame() {
    if (gameController) gameController->StopAllHint();
    CountClassicDeal();
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Winnable, GameDates::Now(), -1);
}

// iChallenge has to be set before this message is posted, because it picks the counter. Without a
// date in the message the current date is dealt.
void GameManager::HandleEventDailyGame(const EventManager::Message& message) {
    if (gameController) gameController->StopAllHint();
    CountDailyDeal(iChallenge);
    isAutoComplete = false;
    const auto* date = message.Data<GameDate>();
    if (ShareData::gameLogic)
        ShareData::gameLogic->NewGame(GameType::Daily, date ? *date : GameDates::Now(), -1);
}

// A replay is not counted as another deal, so no play counter changes here.
void GameManager::HandleEventReplayGame() {
    if (gameController) gameController->StopAllHint();
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->ReplayGame();
}

// Both directions arrive here: false means the application came back. With no current game Save
// still runs and stores the statistics alone; during automatic play it is skipped altogether,
// which is why the clock is stopped again below.
void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return OnResume();
    if (!ShareData::currentGame || !ShareData::currentGame->IsAutoPlay()) Save(true);
    // The pet countdowns and the clock stop even while automatic play owns the table.
    StopMTimer();
    if (gameController) gameController->StopTimer();
}

void GameManager::OnApplicationQuit() {
    Save(false);
}

// The deal is stored only when both the game and its logic exist, the statistics in every case.
// The clock stops only for a pause, not on quitting.
void GameManager::Save(bool pausing) {
    if (ShareData::currentGame && ShareData::gameLogic) ShareData::gameLogic->Save();
    PlayerManager::Instance().GetDataStatistics().Save();
    if (pausing && gameController) gameController->StopTimer();
}

void GameManager::HandleEventHint() {
    if (gameController) gameController->Hint();
}

void GameManager::HandleAutoComplete() {
    if (ShareData::autoComplete) ShareData::autoComplete->Start();
}

// Stopping before starting ends a hint begun under the old setting.
void GameManager::HandleEventSettingAutoHint() {
    if (!gameController) return;
    gameController->StopAllHint();
    gameController->StartAutoHint();
}

void GameManager::OnDestroy() {
    LoadCompleteAni::Remove_load_Complete(loadCompleteId_);
    // Another controller may have woken and taken Instance before this one is destroyed; the
    // comparison keeps that newer one in place.
    if (Instance == this) Instance = nullptr;
}

// Refused while a card moves, after a win, during automatic play and outside the play state, so
// that the records are not rolled back under a running change.
void GameManager::HandleEventUndo() {
    auto* logic = ShareData::gameLogic.get();
    auto* game = ShareData::currentGame.get();
    if (!logic || !game || !ShareData::recordList) return;
    if (gameController && gameController->IsCardMoving()) return;
    if (logic->isWin || game->IsAutoPlay() || !logic->IsGamePlayStete()) return;
    // The score and the refresh message follow only a step that was really undone; with nothing to
    // undo the table is left untouched.
    if (!ShareData::recordList->Undo()) return;
    logic->CheckForAutoCompleteButton();
    if (gameController) gameController->StopAllHint();
    if (ShareData::gameScore) ShareData::gameScore->Undo();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_UseUndoRefreshData);
}

// Runs after each move in a fixed order: test the move and keep the clock going, settle automatic
// collection, then test for the win, and last for a table without moves.
void GameManager::HandleEventAfterCardMove(const EventManager::Message& message) {
    auto* logic = ShareData::gameLogic.get();
    auto* game = ShareData::currentGame.get();
    if (!logic || !game) return;
    const auto* data = message.Data<HandleEventAfterCardMoveData>();

    if (!logic->isWin) {
        game->TestAfterMove();
        if (gameController) gameController->StartTimer();
    }
    if (data && data->IsMagic && ShareData::recordList) ShareData::recordList->Reset();
    // A message without payload is treated as if automatic collection were off, since the target
    // stack is unknown.
    if (!SettingManager::Instance().IsAutoCollection() || !data) {
        isCardMoving = false;
        logic->CheckForAutoCompleteButton();
    } else {
        const bool offered = logic->CheckForAutoCompleteButton();
        // Collection continues only from an ordinary move onto a foundation, and not when
        // automatic completion has just been offered.
        if (!offered && rules::IsFoundation(data->StackID) && !data->IsMagic && gameController) {
            // The result becomes the busy flag: while it is true, the desktop shortcuts refuse new
            // deal, undo and hint.
            isCardMoving = gameController->CheckAutomaticCollectionCard();
        } else {
            isCardMoving = false;
        }
    }

    logic->TestIfWon();
    if (logic->isWin) {
        // The play-out sets the win itself before its closing message, so the deal's own flag tells
        // whether this win was handled, not the win flag before the test.
        if (!winHandled) {
            // Set before GameWin, so a move message arriving during the win handling does not
            // start it a second time.
            winHandled = true;
            GameWin();
        }
        // A won deal ends here, so the retry screen is not considered for it.
        return;
    }
    // A stack that does not exist counts as empty.
    auto empty = [](int id) {
        const Stack* s = ShareData::StackAt(id);
        return !s || s->IsEmpty();
    };
    // The tests stop at the first failure: if stack 11 still holds a card, IsNoMove is not asked
    // and no retry is shown. Without a hint object there is no retry either.
    if (empty(14) && empty(11) && empty(12) && empty(13) && ShareData::hint && ShareData::hint->IsNoMove())
        UIRetry::Show();
}

}  // namespace Tervalo
