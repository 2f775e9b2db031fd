/*
 * Builds the loading scene: a tagged main camera, then the loading screen from its template. The
 * template types are registered before Instantiate, which needs them to create the screen's
 * components.
 */
#include "gamescene/loading/LoadingScene.h"

#include "foundation/QVLog.h"
#include "gamescene/loading/UILoadingScene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Camera.h"

namespace Tervalo {

void LoadingScene::Build() {
    auto& world = platform::World::Instance();
    auto* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    UILoadingScene::RegisterTemplateTypes();
    platform::SceneObject* screen = platform::Template::Instantiate(UILoadingScene::kTemplate);
    // A failed load is logged and leaves the scene with its camera alone.
    if (!screen) {
        QVSdk::QVLog::Error(std::string("[UI] show error with: ") + UILoadingScene::kTemplate +
                            " can't load");
        return;
    }
    screen->SetDontDestroyOnLoad(true);
}

}  // namespace Tervalo
