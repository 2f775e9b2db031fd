#include "gamescene/GameScene.h"

#include "cardtable/GameController.h"
#include "cardtable/MagicMoveAnim.h"
#include "deals/LevelDBManager.h"
#include "foundation/QVLog.h"
#include "gamescene/DesktopShortcuts.h"
#include "gamescene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Camera.h"

namespace Tervalo {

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

    auto* managerObject = world.CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->gameController = controller;
    managerObject->AddComponent<DesktopShortcuts>();
}

}  // namespace Tervalo
