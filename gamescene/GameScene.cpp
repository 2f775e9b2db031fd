/*
 * Builds the game scene in one pass: the camera and the LevelDBManager, then the table from its
 * template, then the controller and the objects that work with it. The table has to exist before
 * the rest, because the wand animation and the controller attach to its root and the shared screen
 * layers hang under its canvas. GameManager gets an object of its own and reaches the table
 * through the controller pointer it is handed.
 */
#include "gamescene/GameScene.h"

#include "cardtable/GameController.h"
#include "cardtable/MagicMoveAnim.h"
#include "deals/LevelDBManager.h"
#include "foundation/QVLog.h"
#include "foundation/StoreNotice.h"
#include "foundation/UIManager.h"
#include "gamescene/DesktopShortcuts.h"
#include "gamescene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

// The screen manager over the table, so the shared screens (the toast first) can show in the game.
void AddScreenManager(platform::SceneObject& canvas) {
    // A manager that already exists is kept, so a repeated call adds no second set of layers.
    if (QVSdk::UIManager::Instance()) return;
    auto* object = canvas.AddChild("UIManager");
    platform::RectTransform::Of(*object).FillParent();
    auto* manager = object->AddComponent<QVSdk::UIManager>();
    for (const char* name : {"NormalRoot", "FixedRoot", "PopupRoot"})
        platform::RectTransform::Of(*object->AddChild(name)).FillParent();
    // These names must match the list above, since Find looks up the children just added.
    manager->normalRoot = object->Find("NormalRoot")->handle();
    manager->fixedRoot = object->Find("FixedRoot")->handle();
    manager->popupRoot = object->Find("PopupRoot")->handle();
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
    // Returning here leaves the camera and the LevelDBManager in the world, but no controller and
    // no GameManager.
    if (!canvas) {
        QVSdk::QVLog::Error(std::string("[UI] show error with: ") + kTemplate + " can't load");
        return;
    }
    platform::SceneObject* root = world.FindWithTag("GameRoot");
    // A template without a GameRoot tag still works: the canvas itself then carries the
    // controller.
    if (!root) root = canvas;
    // The wand's figure and copies lie over the table; the controller takes every pointer event of it.
    MagicMoveAnim::Create(root);
    auto* controller = root->AddComponent<GameController>();

    auto* managerObject = world.CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    // The pointer is set only after AddComponent returns, so code that runs while the component is
    // being added can't rely on it.
    manager->gameController = controller;
    managerObject->AddComponent<DesktopShortcuts>();
    AddScreenManager(*canvas);
    managerObject->AddComponent<StoreNotice>();
}

}  // namespace Tervalo
