// The game scene's start and its orientation: what the scene controller does before the first frame.
#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/MyOrientation.h"
#include "foundation/QVTools.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

namespace {

bool ScreenIsLandscape() {
    const auto o = platform::Screen::orientation();
    return o == platform::ScreenOrientation::LandscapeLeft || o == platform::ScreenOrientation::LandscapeRight;
}

}  // namespace

void GameManager::Start() {
    if (ShareData::currentGame || !gameController) return;
    sceneStarted_ = true;
    // Until a loading screen starts the services first, the game scene does (a second start is ignored).
    GameAdHelper::Setup(nullptr);
    platform::Input::SetMultiTouchEnabled(false);
    QVSdk::QVTools::SetThreshold();
    const bool wide = SetupOrientation();
    gameController->Init(wide);
    ApplySceneLayout(wide);
    UpdateCardFrontStyle();
    if (ShareData::gameLogic) {
        ShareData::gameLogic->LoadLatelyGame();
        if (ShareData::gameLogic->GetGameState() != GameState::Playing) HandleEventNewGame();
    }
}

bool GameManager::SetupOrientation() {
    isLandscapeLayout = ScreenIsLandscape();
    SetupGameTableSize(true);
    return isLandscapeLayout;
}

// The table fills the screen: no insets on a desktop.
void GameManager::SetupGameTableSize(bool store) {
    if (store)
        ShareData::SetGameTableSize(isLandscapeLayout ? MyOrientation::Landscape : MyOrientation::Portrait, 0, 0, 0, 0);
}

void GameManager::Update() {
    if (!sceneStarted_ || !gameController) return;
    if (ScreenIsLandscape() != isLandscapeLayout) OnDeviceOrientationChange();
}

void GameManager::OnDeviceOrientationChange() {
    if (!gameController || gameController->IsUpdateGamePlay()) return;
    isLandscapeLayout = ScreenIsLandscape();
    if (isLandscapeLayout) {
        gameController->ChangeLandscapeLayout();
    } else {
        gameController->ChangePortraitLayout();
    }
    ApplySceneLayout(isLandscapeLayout);
}

void GameManager::UpdateCardFrontStyle() {
    const int style = SettingManager::Instance().GetCardFrontStyleId();
    for (Card* card : ShareData::cards)
        if (card) card->SetStyle(style);
}

void GameManager::ApplySceneLayout(bool wide) {
    auto& world = platform::World::Instance();
    if (auto* canvasObject = world.FindWithTag("GameCanvas")) {
        if (auto* canvas = canvasObject->GetComponent<platform::Canvas>()) {
            // The reference canvas of the table: the short side at least 1080 and the long side at least
            // 1920, whichever the screen's shape fixes.
            const float w = static_cast<float>(platform::Screen::width());
            const float h = static_cast<float>(platform::Screen::height());
            if (wide) {
                canvas->referenceResolution = {1920, 1080};
                canvas->matchWidthOrHeight = w * 1080 >= h * 1920 ? 1.0f : 0.0f;
            } else {
                canvas->referenceResolution = {1080, 1920};
                canvas->matchWidthOrHeight = h * 1080 >= w * 1920 ? 0.0f : 1.0f;
            }
            canvas->UpdateLayout();
        }
        // The square backdrop covers the screen in either orientation.
        if (auto* bg = canvasObject->Find("Bg")) {
            const auto side = static_cast<float>(ShareData::GetMaxReferenceScreenSzie());
            platform::RectTransform::Of(*bg).SetSizeDelta({side, side});
        }
    }
    // In portrait a drag stays between the table's top and bottom card rows.
    const float half = ShareData::GetGameTableHeight(wide) / 2.0f - Card::height / 2.0f;
    if (gameController && gameController->upLimitTrans)
        platform::RectTransform::Of(*gameController->upLimitTrans).SetLocalPosition({0, half, 0});
    if (gameController && gameController->downLimitTrans)
        platform::RectTransform::Of(*gameController->downLimitTrans).SetLocalPosition({0, -half, 0});
}

}  // namespace Tervalo
