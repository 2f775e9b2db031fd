// The scene controller's game commands: the requests of the screens, undo and the checks after every move.
#include "gamescene/scene/GameManager.h"

#include <string>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/DailyDealRequest.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Piles.h"
#include "foundation/GameDate.h"
#include "foundation/I18NManager.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIToast.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/GameUIClose.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"

namespace Tervalo {

using QVSdk::QVLog;

void GameManager::Awake() {
    isTest = false;
    Instance = this;
    SubscribeLoadComplete();
    PlayerAccount::Current().HoldCoin();
    LoadPlayerData();
    ShowStatusBar();
    // The dialogs' ways home close the table view through this controller.
    GameUIClose::Provide([] {
        if (Instance) Instance->CloseGameUI();
    });
    // Registered as the controller wakes rather than at its start, so a table its owner built (tests)
    // hears the requests from the next frame on, as the scene's own table does.
    AddListener();
    // The next deal's start, whichever request or tool dealt it, opens it to a win of its own.
    EventManager::Instance().AddListener(
        MsgType::Game_StateChange,
        [self = handleAs<GameManager>()](const auto& m) {
            // A payload that is no GameState, or a state other than Started, leaves both flags as
            // they are. Clearing winHandled is what lets the next win through in
            // HandleEventAfterCardMove.
            if (auto* gm = self.get();
                gm && m.template Data<GameState>() && *m.template Data<GameState>() == GameState::Started) {
                gm->winHandled = false;
                gm->isWin = false;
            }
        },
        true);
}

// With no controller the table counts as busy, so callers can refuse their command without a null
// test of their own. A missing gameController leaves only the card flag to decide.
bool GameManager::TableBusy() {
    const GameManager* gm = Instance;
    if (!gm) return true;
    return gm->isCardMoving || (gm->gameController && gm->gameController->IsMagicMoving());
}

void GameManager::OnDestroy() {
    LoadCompleteAni::Remove_load_Complete(loadCompleteId_);
    // An older controller going away must not clear the pointer of one that woke after it.
    if (Instance == this) {
        Instance = nullptr;
        PlayerAccount::Current().ReleaseCoin();
    }
}

// Two wrappers fit the handlers to the bus: plain drops the message, withMessage passes it on for
// its payload. The listeners capture a handle and a member pointer rather than this, so a call is
// skipped once the controller is gone. A new request needs one line here, with the wrapper that
// matches its handler's signature.
void GameManager::AddListener() {
    auto& bus = EventManager::Instance();
    const auto self = handleAs<GameManager>();
    const auto plain = [&](std::string_view name, void (GameManager::*handler)()) {
        bus.AddListener(name, [self, handler](const auto&) {
            if (auto* gm = self.get()) (gm->*handler)();
        });
    };
    const auto withMessage = [&](std::string_view name,
                                 void (GameManager::*handler)(const EventManager::Message&)) {
        bus.AddListener(name, [self, handler](const auto& m) {
            if (auto* gm = self.get()) (gm->*handler)(m);
        });
    };
    plain(MsgType::UI_Menu_Undo, &GameManager::HandleEventUndo);
    plain(MsgType::UI_Menu_Hit, &GameManager::HandleEventHint);
    plain(MsgType::UI_Menu_Replay, &GameManager::HandleEventReplayGame);
    plain(MsgType::UI_Menu_NewGame, &GameManager::HandleEventNewGame);
    plain(MsgType::UI_Menu_NewWinableGame, &GameManager::HandleEventNewWinableGame);
    withMessage(MsgType::Game_Card_Move, &GameManager::HandleEventAfterCardMove);
    plain(MsgType::Game_CardBackStyleChange, &GameManager::HandleCardBackStyleChanged);
    plain(MsgType::Game_CardFrontStyleChange, &GameManager::HandleCardFrontStyleChanged);
    withMessage(MsgType::UI_Setting_Orientation_Changed, &GameManager::HandleEventSettingOrientation);
    plain(MsgType::UI_Setting_LeftHand_Changed, &GameManager::HandleEventSettingLeftHand);
    plain(MsgType::UI_Setting_AutoHint_Changed, &GameManager::HandleEventSettingAutoHint);
    withMessage(MsgType::UI_Menu_DailyGame, &GameManager::HandleEventDailyGame);
    plain(MsgType::UI_RestrictedDeal_Tip, &GameManager::HandleEventRestrictedDealTip);
    plain(MsgType::Game_AutoComplete, &GameManager::HandleAutoComplete);
    withMessage(MsgType::UI_Backdrop_Changed, &GameManager::ChangeGameTableBg);
}

// The three deal requests ask this before they touch the hints, the statistics or the flags, so a
// true answer leaves the running deal unchanged. Replay does not ask.
bool GameManager::RefusedWhileAutoPlay(std::string_view request) {
    if (!IsAutoPlay()) return false;
    // Counting the deal on the table as lost while it is still being dealt or played out would count
    // a deal that is never left: the table keeps it.
    QVLog::Debug(std::string(request) + " refused: the table deals or plays itself out");
    return true;
}

// Enters the deal being left as not won; one not yet started or already won is skipped. The type
// and draw mode come from the logic's present deal, so callers run this before NewGame puts
// another there.
void GameManager::UpdateStatistics() {
    const GameLogic* logic = ShareData::gameLogic.get();
    if (!logic || logic->GetGameState() == GameState::UnStart || logic->isWin) return;
    QVLog::Debug("===UpdateStatistics====");
    // A daily deal counts under its own draw mode, not under the classic deals' stored one.
    const int drawMode = logic->GetGameType() == GameType::Daily ? logic->GetCurrentDiffculty()
                                                                 : GameSaveHelper::GetGameDifficulty();
    PlayerManager::Instance().GetDataStatistics().Update(drawMode, false, 0, 0, 0, false);
}

// The order matters: the loss and the play times are stored before NewGame replaces the deal being
// left. Without a gameLogic the saves and flag resets still happen, but nothing is dealt.
void GameManager::NewClassicDeal(GameType type) {
    if (gameController) gameController->StopAllHint();
    UpdateStatistics();
    auto& player = PlayerManager::Instance();
    player.SavePlayTime();
    player.SaveClassicPlayTime();
    isWin = false;
    player.CheckFirstStart();
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(type, GameDates::Now(), -1);
}

void GameManager::HandleEventNewGame() {
    if (RefusedWhileAutoPlay("UI_Menu_NewGame")) return;
    NewClassicDeal(GameType::Normal);
}

void GameManager::HandleEventNewWinableGame() {
    if (RefusedWhileAutoPlay("UI_Menu_NewWinableGame")) return;
    NewClassicDeal(GameType::Winnable);
}

void GameManager::HandleEventDailyGame(const EventManager::Message& message) {
    const auto* request = message.Data<DailyDealRequest>();
    if (!request) {
        QVLog::Error("UI_Menu_DailyGame without a date: no daily deal");
        return;
    }
    if (request->drawCount != 1 && request->drawCount != 3) {
        QVLog::Error("UI_Menu_DailyGame with draw count " + std::to_string(request->drawCount) +
                     ": no daily deal");
        return;
    }
    if (RefusedWhileAutoPlay("UI_Menu_DailyGame")) return;
    // Recorded only for a deal that starts: a refused request leaves the running deal its own count.
    iChallenge = request->drawCount;
    if (gameController) gameController->StopAllHint();
    UpdateStatistics();
    auto& player = PlayerManager::Instance();
    player.SavePlayTime();
    // Only 1 and 3 pass the check above, so else means 3: a request with 3 sets iChallenge to 3
    // and saves through SaveDaily3PlayTime, while one with 2 was logged and dropped before
    // anything changed.
    if (iChallenge == 1)
        player.SaveDaily1PlayTime();
    else
        player.SaveDaily3PlayTime();
    isAutoComplete = false;
    isWin = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Daily, request->date, -1);
}

// A replay enters no loss and saves no play time. winHandled is not touched here; the listener
// added in Awake clears it when the state changes to Started.
void GameManager::HandleEventReplayGame() {
    if (gameController) gameController->StopAllHint();
    isWin = false;
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->ReplayGame();
}

void GameManager::HandleEventHint() {
    if (gameController) gameController->Hint();
}

void GameManager::HandleCardBackStyleChanged() {
    // The back in use may be a chosen one (SettingManager::GetCardBackInUse), so the cards are redrawn.
    UpdateCardFrontStyle();
}

void GameManager::HandleCardFrontStyleChanged() {
    UpdateCardFrontStyle();
}

void GameManager::HandleEventSettingLeftHand() {
    ChangeOrientation(myOrientation, false);
}

void GameManager::HandleEventSettingAutoHint() {
    if (!gameController) return;
    gameController->StopAllHint();
    gameController->StartAutoHint();
}

void GameManager::HandleEventRestrictedDealTip() {
    const std::string text = I18NManager::Instance().Localize("option.dealTip");
    if (!text.empty()) UIToast::Show(text);
}

void GameManager::HandleAutoComplete() {
    if (ShareData::autoComplete) ShareData::autoComplete->Start();
}

bool GameManager::CanReplayGame() const {
    const GameLogic* logic = ShareData::gameLogic.get();
    return logic &&
           (logic->GetGameState() == GameState::Playing || logic->GetGameState() == GameState::Started);
}

void GameManager::HandleEventUndo() {
    auto* logic = ShareData::gameLogic.get();
    auto* game = ShareData::currentGame.get();
    if (!logic || !game || !ShareData::recordList) return;
    if (gameController && gameController->IsCardMoving()) return;
    // A keyboard undo posted without the bar has passed no test of the win or the play state, so
    // such a deal is turned away here.
    if (logic->isWin || game->IsAutoPlay() || !logic->IsGamePlayStete()) return;
    // When no step was taken back, the sound, the score change and the refresh message are all
    // skipped, which keeps the score in step with the table.
    if (!ShareData::recordList->Undo()) return;
    logic->CheckForAutoCompleteButton();
    SoundManager::Instance().PlaySound(SoundRes::undo_sound);
    if (gameController) gameController->StopAllHint();
    if (ShareData::gameScore) ShareData::gameScore->Undo();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_UseUndoRefreshData);
}

// Takes a finished move through a fixed order: the after-move test and timer, the undo records,
// automatic collection or the complete button, then the win, and last the retry dialog. The
// payload may be missing; such a move starts no collection.
void GameManager::HandleEventAfterCardMove(const EventManager::Message& message) {
    auto* logic = ShareData::gameLogic.get();
    auto* game = ShareData::currentGame.get();
    if (!logic || !game) return;
    const auto* data = message.Data<HandleEventAfterCardMoveData>();

    // A play-out has already set isWin when its closing message arrives, so the move test and the
    // timer start are left out for it.
    if (!logic->isWin) {
        game->TestAfterMove();
        if (gameController) gameController->StartTimer();
    }
    if (data && data->IsMagic && ShareData::recordList) ShareData::recordList->Reset();
    if (!SettingManager::Instance().IsAutoCollection() || !data) {
        isCardMoving = false;
        logic->CheckForAutoCompleteButton();
    } else {
        const bool offered = logic->CheckForAutoCompleteButton();
        // Collection follows only a move whose StackID is a foundation and that is not a magic
        // one, and it gives way when the complete button is offered.
        if (!offered && rules::IsFoundation(data->StackID) && !data->IsMagic && gameController) {
            // A true result keeps TableBusy refusing commands until a later move message writes
            // the flag again.
            isCardMoving = gameController->CheckAutomaticCollectionCard();
        } else {
            isCardMoving = false;
        }
    }

    logic->TestIfWon();
    if (logic->isWin) {
        if (gameController) gameController->StopAllHint();
        // The play-out sets the win itself before its closing message, so the deal's own flag tells
        // whether this win was handled, not the win flag before the test.
        if (!winHandled) {
            // Set before the call, so a move message handled during GameWin would not run it a
            // second time. A later message for the same won deal stops at the return below.
            winHandled = true;
            GameWin();
        }
        return;
    }
    // A stack that does not exist counts as empty, so it does not hold the retry dialog back.
    auto empty = [](int id) {
        const Stack* s = ShareData::StackAt(id);
        return !s || s->IsEmpty();
    };
    // The waste's three places are separate stacks: one card left in any of them or in the stock
    // means no dialog. IsNoMove is asked last and so runs only when all four are empty.
    if (empty(rules::kStock) && empty(rules::kWasteNewest) && empty(rules::kWasteMiddle) &&
        empty(rules::kWasteOldest) && ShareData::hint && ShareData::hint->IsNoMove())
        UIRetry::Show();
}

}  // namespace Tervalo
