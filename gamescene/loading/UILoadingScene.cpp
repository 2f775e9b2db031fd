/*
 * Drives the start-up sequence from one coroutine, which Start launches and which then runs across
 * many frames. Four calls to Advance move the bar to 0.72 in steps of 0.18, and a last SetBar(1)
 * fills it before the home page is shown. The bar fields are shared by the routine and its two
 * helpers, so the routine resets them before the first step. The order matters: atlases are
 * requested before the scene "Game" loads, and screens and managers are touched only after that
 * scene is current.
 */
#include "gamescene/loading/UILoadingScene.h"

#include "daily/UIEveryTask.h"
#include "foundation/EventManager.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/scene/GameScene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

// The function-local static runs its lambda on the first call and never again, so repeated calls
// register nothing twice. The strings passed to Comp are the template's own field names and must
// stay in step with it.
void UILoadingScene::RegisterTemplateTypes() {
    static const bool registered = [] {
        QVSdk::ScreenTemplates::RegisterTypes();
        platform::RegisterMotionComponents();
        platform::ComponentRegistry::Register<UILoadingScene>(
            kTypeName, [](UILoadingScene& c, const platform::Json& j, const platform::TemplateContext& ctx) {
                const TemplateRefs::Fields f(j, ctx);
                f.Comp("slider", c._slider);
                f.Comp("loadCompleteAni", c.loadCompleteAni);
                f.Comp("loadingAnimator", c.loadingAnimator);
            });
        return true;
    }();
    (void)registered;
}

bool UILoadingScene::IsShow() const {
    return gameObject().activeSelf();
}

void UILoadingScene::Start() {
    StartRoutine(LoadingRoutine());
}

void UILoadingScene::LateUpdate() {
    // Evaluated after each frame's updates, so a rotated or resized window is picked up without an
    // event. A 1080 x 1920 screen gives 0 (match the width), 1920 x 1080 gives 1 (match the
    // height), and a square screen counts as portrait.
    if (auto* canvas = gameObject().GetComponent<platform::Canvas>())
        canvas->matchWidthOrHeight = platform::Screen::width() <= platform::Screen::height() ? 0.0f : 1.0f;
}

void UILoadingScene::SetBar(float value) {
    // Sets the value without raising the slider's change event, so moving the bar triggers no
    // listeners.
    if (_slider) _slider->SetValueWithoutNotify(value);
}

void UILoadingScene::Advance() {
    SetBar(stepSize_ + barValue_);
    // Reading the value back keeps the remembered position equal to what the slider really holds.
    // Without a slider the sum is kept instead, so the steps still add up: 0, 0.18, 0.36 and so
    // on.
    barValue_ = _slider ? _slider->value() : stepSize_ + barValue_;
}

platform::Routine UILoadingScene::LoadingRoutine() {
    // 1. Every log level on; the bar at 0; sixty frames a second.
    GameAdHelper::Setup(nullptr);
    gameObject().SetActive(true);
    if (_slider) _slider->gameObject().SetActive(true);
    SetBar(0);
    barValue_ = 0;
    sceneProgress_ = 0;
    stepSize_ = 0.18f;
    platform::Time::SetTargetFrameRate(60);
    co_await platform::WaitSeconds{1};
    // 2.
    Advance();
    co_await platform::WaitSeconds{0.5};
    // 3. The card atlases.
    QVSdk::QVLog::Debug("UILoadingScene preload atlases");
    SpriteAtlasTools::PreLoadAtlas("SpriteAtlas/Cards_01");
    SpriteAtlasTools::PreLoadAtlas("SpriteAtlas/Cards_02All");
    Advance();
    // Two steps for the two atlases: the bar goes from 0.18 to 0.54.
    Advance();
    co_await platform::WaitSeconds{0.1};
    // 4. The scene "Game" replaces the loading scene.
    auto& world = platform::World::Instance();
    world.LoadScene(GameScene::kName);
    // 5. The bar follows the load.
    while (world.sceneName() != GameScene::kName) {
        // The remembered value stays untouched here, so repeated frames do not pile up. With
        // barValue_ at 0.54 and sceneProgress_ at 0, the bar rests at 0.54 until the scene's name
        // changes; the Advance after the loop then takes it to 0.72.
        SetBar(barValue_ + sceneProgress_ * stepSize_);
        QVSdk::QVLog::Debug("UILoadingScene scene progress " + std::to_string(sceneProgress_));
        co_await platform::NextFrame();
    }
    sceneProgress_ = 1;
    Advance();
    co_await platform::NextFrame();
    // 6. The daily-challenge screen is built and cached.
    if (auto* ui = QVSdk::UIManager::Instance())
        if (QVSdk::UIView* task = ui->Show<UIEveryTask>(); task && task->isActived) task->Hide();
    co_await platform::NextFrame();
    // 7.
    SoundManager::Instance();
    SettingManager::Instance();
    co_await platform::NextFrame();
    // 8.
    co_await platform::NextFrame();
    // 9.
    PlayerManager::Instance();
    co_await platform::NextFrame();
    // 10.
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // 11.
    SetBar(1);
    co_await platform::WaitSeconds{1};
    // 12. The home page with its entrance; it starts the first game of a new install itself.
    if (auto* ui = QVSdk::UIManager::Instance())
        if (auto* home = dynamic_cast<UIHomePage*>(ui->Show<UIHomePage>())) home->PlayEnterAnim();
    co_await platform::WaitSeconds{0.5};
    // 13. The curtain opens; the scene controller counts as started.
    if (_slider) _slider->gameObject().SetActive(false);
    if (loadingAnimator) loadingAnimator->Play("loginpageClose");
    LoadCompleteAni::LoadCompleteAniEvent_1();
    // Leaves the closing animation half a second before the curtain's parent object is switched
    // off.
    co_await platform::WaitSeconds{0.5};
    // 14.
    if (loadCompleteAni)
        if (auto* curtain = loadCompleteAni->gameObject().parent()) curtain->SetActive(false);
    SoundManager::Instance().PlaySound(SoundRes::enterGameOpen);
}

}  // namespace Tervalo
