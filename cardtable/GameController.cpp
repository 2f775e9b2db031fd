#include "cardtable/GameController.h"

#include <memory>

#include "cardtable/AutoComplete.h"
#include "cardtable/Card.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/Hint.h"
#include "cardtable/Klondike.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/MyOrientation.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/time/Time.h"

namespace Tervalo {

void GameController::Init(bool isLandscape) {
    ShareData::currentGame = std::make_unique<Klondike>();
    ShareData::movingCards = std::make_unique<MovingCards>();
    ShareData::autoComplete = std::make_unique<AutoComplete>();
    ShareData::gameScore = std::make_unique<GameScore>();
    ShareData::gameLogic = std::make_unique<GameLogic>();
    ShareData::recordList = std::make_unique<RecordList>();
    ShareData::hint = std::make_unique<Hint>();
    ShareData::currentGame->InitCardAndStack(&gameObject());
    if (ShareData::gameTableWidth == 0) ShareData::SetGameTableSize(MyOrientation::Portrait, 0, 0, 0, 0);
    Layout(isLandscape);
}

void GameController::Layout(bool isLandscape) {
    isLandscape_ = isLandscape;
    auto& game = *ShareData::currentGame;
    game.SetStacks(isLandscape);
    Stack::defaultSpacing = Stack::CalculateDownSpacing(Card::scale);
    Stack::defaultFaceDownSpacing = isLandscape ? 10.0f : 20.0f;
    for (Stack* s : ShareData::stacks) {
        s->ApplyDefaultSpacing();
        s->SetSpacingDirection(s->Id() <= game.GetLastTableauId() ? Stack::SpacingDirection::DOWN
                                                                  : Stack::SpacingDirection::NONE);
    }
    game.ApplyDirectionBorders(isLandscape);
    ShareData::UpdateStackSpacing();
}

void GameController::Update() {
    if (timerRunning && ShareData::gameScore) {
        clock_ += platform::Time::deltaTime();
        while (clock_ >= 1.0) {
            clock_ -= 1.0;
            ShareData::gameScore->AddTime(1);
        }
    }
    if (ShareData::currentGame) ShareData::currentGame->MonoUpdate();
}

bool GameController::IsCardMoving() const {
    for (const Card* c : ShareData::cards)
        if (c && (!c->IsIdel() || c->IsMoving())) return true;
    return false;
}

void GameController::CardMoveRecoveryZoneComb(double soundDelay, bool playSound) {
    moveRecoveryZoneCombTime = moveRecoveryZoneCombTime % MAX_COMB + 1;
    if (playSound)
        SoundManager::Instance().PlaySoundDalay(
            soundDelay, std::string(SoundRes::chargeCard) + std::to_string(moveRecoveryZoneCombTime));
}

}  // namespace Tervalo
