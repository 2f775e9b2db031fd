// The game scene's start: what the scene controller does before the first frame.
#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/MsgType.h"
#include "foundation/QVTools.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"
#include "platform/input/Input.h"

namespace Tervalo {

void GameManager::Start() {
    if (ShareData::currentGame || !gameController) return;
    sceneStarted_ = true;
    platform::Input::SetMultiTouchEnabled(false);
    QVSdk::QVTools::SetThreshold();
    SetupOrientation();
    gameController->Init(IsLandscape());
    ApplySceneLayout();
    UpdateCardFrontStyle();
    EventManager::Instance().AddListener(MsgType::UI_Setting_Orientation_Changed,
                                         [self = handleAs<GameManager>()](const auto& m) {
                                             if (auto* gm = self.get()) gm->HandleEventSettingOrientation(m);
                                         });
    SubscribeOrientation();
    if (ShareData::gameLogic) {
        ShareData::gameLogic->LoadLatelyGame();
        if (ShareData::gameLogic->GetGameState() != GameState::Playing) HandleEventNewGame();
    }
}

void GameManager::UpdateCardFrontStyle() {
    const int style = SettingManager::Instance().GetCardFrontStyleId();
    for (Card* card : ShareData::cards)
        if (card) card->SetStyle(style);
}

}  // namespace Tervalo
