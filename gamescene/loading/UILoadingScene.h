#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class LoadCompleteAni;
namespace platform {
class Animator;
class Slider;
}  // namespace platform

namespace Tervalo {

// The loading screen: one routine that starts everything else (frame rate, card atlases, the scene
// "Game", the managers, the table view) while the bar fills, then opens the curtain. Its object outlives the
// loading scene, since the routine goes on after "Game" has replaced it.
class UILoadingScene : public platform::Component {
public:
    static constexpr const char* kTypeName = "UILoadingScene";
    static constexpr const char* kTemplate = "Prefabs/UILoadingScene";
    std::string TypeName() const override { return kTypeName; }

    platform::Slider* _slider = nullptr;
    LoadCompleteAni* loadCompleteAni = nullptr;
    platform::Animator* loadingAnimator = nullptr;

    // Makes the template's component types known (once).
    static void RegisterTemplateTypes();
    bool IsShow() const;

    void Start() override;
    // The canvas keeps its square reference inside the screen in either shape.
    void LateUpdate() override;

private:
    platform::Routine LoadingRoutine();
    // The bar one step further: the step size on top of the remembered value.
    void Advance();
    void SetBar(float value);
    float barValue_ = 0;
    float sceneProgress_ = 0;
    float stepSize_ = 0.18f;
};

}  // namespace Tervalo
