// The game scene's start: what the scene controller does before the first frame.
#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "deals/LevelManager.h"
#include "deals/NewLevelManager.h"
#include "foundation/I18NManager.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/QVTools.h"
#include "foundation/UIManager.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"
#include "petrooms/PetStateManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

void GameManager::Start() {
    LoadStartData();
    if (ShareData::currentGame || !gameController) return;
    sceneStarted_ = true;
    // A game scene built without the loading screen (tests, screenshots) starts the services itself; a
    // second start is ignored.
    GameAdHelper::Setup(nullptr);
    platform::Input::SetMultiTouchEnabled(false);
    NewLevelManager::Instance();
    LevelManager::Instance();
    I18NManager::Instance().InitLanguage();
    QVSdk::QVTools::SetThreshold();
    if (auto* raw = RawImageGO.get()) raw->SetActive(false);
    SetupOrientation();
    gameController->Init(IsLandscape());
    ApplySceneLayout();
    UpdateGameTableBg();
    UpdateCardFrontStyle();
    auto& bus = EventManager::Instance();
    bus.AddListener(MsgType::UI_Setting_Orientation_Changed, [self = handleAs<GameManager>()](const auto& m) {
        if (auto* gm = self.get()) gm->HandleEventSettingOrientation(m);
    });
    bus.AddListener(MsgType::UI_Backdrop_Changed, [self = handleAs<GameManager>()](const auto& m) {
        if (auto* gm = self.get()) gm->ChangeGameTableBg(m);
    });
    SubscribeOrientation();
    // An unfinished deal comes back; otherwise the table waits for a command.
    if (ShareData::gameLogic) ShareData::gameLogic->LoadLatelyGame();
    StateTime(0);
}

void GameManager::Update() {
    AdvanceCountdowns();
}

void GameManager::SubscribeLoadComplete() {
    loadCompleteId_ = LoadCompleteAni::Add_load_Complete([self = handleAs<GameManager>()] {
        if (auto* gm = self.get()) gm->IsFristTimeGame();
    });
}

void GameManager::IsFristTimeGame() {
    isStart_ = true;
}

void GameManager::StateTime(int /*isRestart*/) {
    PetStateManager::StartInit();
}

void GameManager::OnResume() {
    // Before the loading routine has finished a resume does nothing.
    if (!isStart_) return;
    QVSdk::QVLog::Debug("GameManager OnApplicationPause resume");
    StateTime(0);
}

void GameManager::OpenGameUI(bool /*flag*/) {
    isGameCard = true;
    auto* ui = QVSdk::UIManager::Instance();
    if (auto* home = ui ? QVSdk::UIManager::GetUIView("UIHomePage") : nullptr; home && home->isActived)
        home->Hide();
    if (auto* raw = RawImageGO.get()) raw->SetActive(true);
    if (ui) {
        ui->Show("UIMenu");
        ui->Show("UITop");
    }
}

void GameManager::UpdateCardFrontStyle() {
    const int style = SettingManager::Instance().GetCardFrontStyleId();
    for (Card* card : ShareData::cards)
        if (card) card->SetStyle(style);
}

}  // namespace Tervalo
