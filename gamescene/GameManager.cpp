#include "gamescene/GameManager.h"

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameDate.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/PlayerManager.h"
#include "gamescene/SettingManager.h"
#include "gamescene/UIRetry.h"

namespace Tervalo {

void GameManager::Awake() {
    Instance = this;
    iCoin = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0);
    EventManager::Instance().AddListener(MsgType::Game_Card_Move, [self = handleAs<GameManager>()](const auto& m) {
        if (auto* gm = self.get()) gm->HandleEventAfterCardMove(m);
    });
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
    EventManager::Instance().AddListener(
        MsgType::Game_StateChange,
        [self = handleAs<GameManager>()](const auto& m) {
            if (auto* gm = self.get(); gm && m.template Data<GameState>() &&
                                       *m.template Data<GameState>() == GameState::Started)
                gm->winHandled = false;
        },
        true);
    EventManager::Instance().AddListener(MsgType::UI_Menu_DailyGame, [self = handleAs<GameManager>()](const auto& m) {
        if (auto* gm = self.get()) gm->HandleEventDailyGame(m);
    });
}

namespace {

void CountDeal(bool classic) {
    auto& player = PlayerManager::Instance();
    QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::Player_PlayTime, ++player.PlayTime);
    if (classic) QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::Player_PlayClassicTime, ++player.ClassicPlayTime);
}

}  // namespace

void GameManager::HandleEventNewGame() {
    if (gameController) gameController->StopAllHint();
    CountDeal(true);
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Normal, GameDates::Now(), -1);
}

void GameManager::HandleEventNewWinableGame() {
    if (gameController) gameController->StopAllHint();
    CountDeal(true);
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Winnable, GameDates::Now(), -1);
}

void GameManager::HandleEventDailyGame(const EventManager::Message& message) {
    if (gameController) gameController->StopAllHint();
    CountDeal(false);
    isAutoComplete = false;
    const auto* date = message.Data<GameDate>();
    if (ShareData::gameLogic) ShareData::gameLogic->NewGame(GameType::Daily, date ? *date : GameDates::Now(), -1);
}

void GameManager::HandleEventReplayGame() {
    if (gameController) gameController->StopAllHint();
    isAutoComplete = false;
    if (ShareData::gameLogic) ShareData::gameLogic->ReplayGame();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    Save(true);
}

void GameManager::OnApplicationQuit() { Save(false); }

void GameManager::Save(bool pausing) {
    if (ShareData::currentGame && ShareData::gameLogic) ShareData::gameLogic->Save();
    if (pausing && gameController) gameController->StopTimer();
}

void GameManager::HandleEventHint() {
    if (gameController) gameController->Hint();
}

void GameManager::HandleAutoComplete() {
    if (ShareData::autoComplete) ShareData::autoComplete->Start();
}

void GameManager::HandleEventSettingAutoHint() {
    if (!gameController) return;
    gameController->StopAllHint();
    gameController->StartAutoHint();
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::HandleEventUndo() {
    auto* logic = ShareData::gameLogic.get();
    auto* game = ShareData::currentGame.get();
    if (!logic || !game || !ShareData::recordList) return;
    if (gameController && gameController->IsCardMoving()) return;
    if (logic->isWin || game->IsAutoPlay() || !logic->IsGamePlayStete()) return;
    if (!ShareData::recordList->Undo()) return;
    logic->CheckForAutoCompleteButton();
    if (gameController) gameController->StopAllHint();
    if (ShareData::gameScore) ShareData::gameScore->Undo();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_UseUndoRefreshData);
}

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
    if (!SettingManager::Instance().IsAutoCollection() || !data) {
        isCardMoving = false;
        logic->CheckForAutoCompleteButton();
    } else {
        const bool offered = logic->CheckForAutoCompleteButton();
        if (!offered && data->StackID >= 7 && data->StackID <= 10 && !data->IsMagic && gameController) {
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
            winHandled = true;
            ++winCount;
            if (gameController) gameController->StopAllHint();
            if (gameController) gameController->StopTimer();
        }
        return;
    }
    auto empty = [](int id) {
        const Stack* s = ShareData::StackAt(id);
        return !s || s->IsEmpty();
    };
    if (empty(14) && empty(11) && empty(12) && empty(13) && ShareData::hint && ShareData::hint->IsNoMove())
        UIRetry::Show();
}

}  // namespace Tervalo
