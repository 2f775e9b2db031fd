#include "gamescene/scene/GameScene.h"

#include "cardtable/GameController.h"
#include "cardtable/MagicMoveAnim.h"
#include "daily/UIMissonPanel.h"
#include "deals/LevelDBManager.h"
#include "foundation/DeviceOrientationChange.h"
#include "foundation/QVLog.h"
#include "foundation/StoreNotice.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "gamescene/complete/GameWinAnim.h"
#include "gamescene/complete/GameWinNewAnim.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "gamescene/complete/UIEverTaskGetMedal.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/dialogs/UIPause.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/options/UIOption.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UIGuidePage.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/sim/UISimulatedAd.h"

namespace Tervalo {

namespace {

// The screens' canvas over the table, with the screen manager and its three layer roots.
platform::Canvas* BuildScreens() {
    auto& world = platform::World::Instance();
    auto* canvasObject = world.CreateObject("UICanvas");
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->sortingOrder = 10;
    platform::RectTransform::Of(*canvasObject);
    QVSdk::UIManager::CreateUnder(*canvasObject);
    return canvas;
}

}  // namespace

void GameScene::Build() {
    auto& world = platform::World::Instance();
    auto* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();

    auto* db = world.CreateObject("LevelDBManager");
    db->SetTag(std::string(LevelDBManager::Tag));
    db->AddComponent<LevelDBManager>();

    platform::SceneObject* canvas = platform::Template::Instantiate(kTemplate);
    if (!canvas) {
        QVSdk::QVLog::Error(std::string("[UI] show error with: ") + kTemplate + " can't load");
        return;
    }
    platform::SceneObject* root = world.FindWithTag("GameRoot");
    if (!root) root = canvas;
    // The wand's figure and copies lie over the table; the controller takes every pointer event of it.
    MagicMoveAnim::Create(root);
    auto* controller = root->AddComponent<GameController>();
    // The win animations over the table, their copies in the template's container.
    GameWinAnim::Create(root);
    GameWinNewAnim::Create(root);

    // The screens the scene can show are made from templates whose component types register first.
    UICardSkin::RegisterTemplateTypes();
    UIGuidePage::RegisterTemplateTypes();
    UIMissonPanel::RegisterTemplateTypes();
    MissonPanelGetScoreAnim::RegisterTemplateTypes();
    UIEverTaskGetMedal::RegisterTemplateTypes();
    UIPause::RegisterTemplateTypes();
    UIHomePage::RegisterTemplateTypes();
    UIOption::RegisterTemplateTypes();
    UIMenu::RegisterTemplateTypes();
    UIGameComplete::RegisterTemplateTypes();
    UISimulatedAd::RegisterTemplateTypes();
    platform::Canvas* screens = BuildScreens();
    auto* watcher =
        world.CreateObject("DeviceOrientationChange")->AddComponent<QVSdk::DeviceOrientationChange>();

    auto* managerObject = world.CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->gameController = controller;
    if (auto* gameCanvas = canvas->GetComponent<platform::Canvas>())
        manager->canvasList.push_back(gameCanvas->handleAs<platform::Canvas>());
    manager->canvasList.push_back(screens->handleAs<platform::Canvas>());
    manager->orientationChange = watcher->handleAs<QVSdk::DeviceOrientationChange>();
    manager->panelTrans = root->handle();
    if (auto* bg = canvas->Find("Bg")) {
        manager->gameTableImage = bg->handle();
        // The menu bar rebinds the backdrop's clicks on every show.
        bg->SetTag("GameBgImage");
        bg->AddComponent<platform::EventTrigger>();
    }
    // The levels at which the level-up table opens its rooms.
    manager->roomopenlevel = {5, 10, 20, 35};
    // Shown only while the table view is open.
    manager->RawImageGO = canvas->AddChild("RawImage")->handle();
    managerObject->AddComponent<DesktopShortcuts>();
    managerObject->AddComponent<StoreNotice>();
}

}  // namespace Tervalo
