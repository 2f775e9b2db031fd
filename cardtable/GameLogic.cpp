#include "cardtable/GameLogic.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/CardGameDogFood.h"
#include "cardtable/GameController.h"
#include "cardtable/GameScore.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"
#include "petrooms/DogGameDataManager.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

GameLogic::GameLogic() = default;
GameLogic::~GameLogic() = default;

std::vector<int> GameLogic::ShuffledOrder(std::mt19937& rng) {
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 0);
    std::shuffle(ids.begin(), ids.end(), rng);
    return ids;
}

void GameLogic::NewDeal(const std::vector<int>& order, int drawMode, GameType type, int code) {
    // A deal that is not the whole deck would leave cards off the table or put one card in two places.
    std::vector<bool> seen(52, false);
    for (int id : order) {
        if (id < 0 || id >= 52 || seen[id])
            throw std::invalid_argument("deal order is not the 52 cards once each");
        seen[id] = true;
    }
    if (order.size() != 52) throw std::invalid_argument("deal order is not the 52 cards once each");
    randoms.clear();
    for (int id : order)
        if (Card* c = ShareData::CardAt(id)) randoms.push_back(c->GetData());
    diffculty = drawMode == ShareData::DIFFICULTY_3 ? ShareData::DIFFICULTY_3 : ShareData::DIFFICULTY_1;
    gType = type;
    levelCode = code;
    if (type != GameType::Daily) QVSdk::QVPlayerPrefs::SetInt(PrefsKey::GameData_Difficulty, diffculty);
    if (ShareData::currentGame) ShareData::currentGame->isShowedUndoPop = false;
    for (Card* c : ShareData::cards)
        if (c) c->ResetCardDogFood();
    DogFood().NewGameSetCardDogFood(ShareData::cards);
    Redeal();
}

CardGameDogFood& GameLogic::DogFood() {
    if (!cardGameDogFood) cardGameDogFood = std::make_unique<CardGameDogFood>();
    return *cardGameDogFood;
}

void GameLogic::Redeal() {
    Reset();
    SetGameState(GameState::Started);
    if (ShareData::currentGame) {
        ShareData::currentGame->DealCards();
        ShareData::currentGame->Load();
    }
    CheckForAutoCompleteButton();
}

void GameLogic::Reset() {
    isWin = false;
    if (ShareData::gameScore) ShareData::gameScore->Reset();
    if (ShareData::recordList) ShareData::recordList->Reset();
    if (ShareData::movingCards) ShareData::movingCards->Reset();
    DogGameDataManager::Instance().ResetOneCardGameTriggerDogGetPropertyNumber();
    // Moves still under way belong to the old table: they must not complete (and report) on the new one.
    for (Card* c : ShareData::cards)
        if (c) c->StopMoves();
    for (Stack* s : ShareData::stacks)
        if (s) s->Reset();
    auto* game = ShareData::currentGame.get();
    Stack* deal = game ? game->GetDealStack() : nullptr;
    if (!deal) return;
    for (const Card::Data& d : randoms) {
        Card* c = ShareData::CardAt(d.id);
        if (!c) continue;
        c->RemoveFromCurrentStack();
        deal->AddCard(c);
        c->FlipDown(false);
        deal->UpdateSpacing();
    }
    // Top card down: each goes first among its siblings, so the bottom card ends behind all others.
    const auto& list = deal->GetAllCards();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        (*it)->Show(true);
        (*it)->gameObject().SetAsFirstSibling();
    }
}

void GameLogic::ReplayGame() {
    if (state == GameState::UnStart || state == GameState::Started) return;
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    if (randoms.empty()) return;
    DogFood().ClearCardGameDogFood(ShareData::cards);
    DogFood().NewGameSetCardDogFood(ShareData::cards);
    DogGameDataManager::Instance().tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
    if (GameManager::Instance && GameManager::Instance->gameController)
        GameManager::Instance->gameController->moveRecoveryZoneCombTime = 0;
    Redeal();
}

void GameLogic::TestIfWon() {
    if (isWin) return;
    auto* game = ShareData::currentGame.get();
    if (!game || !game->WinTest()) {
        SetGameState(GameState::Playing);
        return;
    }
    isWin = true;
    SetGameState(GameState::Complete);
    QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::GameData_State, static_cast<int>(GameState::Complete));
    if (ShareData::recordList) ShareData::recordList->Reset();
    game->OnGameEnd();
}

void GameLogic::SetGameState(GameState newState) {
    if (newState == state) return;
    // Announced before it is stored, so handlers still read the old state.
    EventManager::Instance().PostMessageData(MsgType::Game_StateChange, newState);
    state = newState;
}

bool GameLogic::CheckForAutoCompleteButton() {
    auto* game = ShareData::currentGame.get();
    auto* play = ShareData::autoComplete.get();
    const bool possible =
        game && !game->IsAutoPlay() && !isWin && game->AutoCompleteStartTest() && !(play && play->isRunning);
    if (play) play->showAutoButton = possible;
    if (possible && SettingManager::Instance().IsAutoCollection()) {
        if (GameManager::Instance) GameManager::Instance->isAutoComplete = true;
        EventManager::Instance().PostMessage(MsgType::Game_AutoComplete);
    } else {
        EventManager::Instance().PostMessageData(MsgType::Game_ShowAutoComplete, possible);
    }
    return possible;
}

std::vector<int> GameLogic::GetRandomCardIds() const {
    std::vector<int> ids;
    ids.reserve(randoms.size());
    for (const auto& d : randoms) ids.push_back(d.id);
    return ids;
}

}  // namespace Tervalo
