#include "gamescene/GameManager.h"

#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/MsgType.h"
#include "gamescene/SettingManager.h"
#include "gamescene/UIRetry.h"

namespace Tervalo {

void GameManager::Awake() {
    Instance = this;
    EventManager::Instance().AddListener(MsgType::Game_Card_Move,
                                         [self = handleAs<GameManager>()](const auto& m) {
                                             if (auto* gm = self.get()) gm->HandleEventAfterCardMove(m);
                                         });
    EventManager::Instance().AddListener(MsgType::UI_Menu_Undo,
                                         [self = handleAs<GameManager>()](const auto&) {
                                             if (auto* gm = self.get()) gm->HandleEventUndo();
                                         });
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

    const bool wasWon = logic->isWin;
    logic->TestIfWon();
    if (logic->isWin) {
        if (!wasWon) {
            ++winCount;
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
