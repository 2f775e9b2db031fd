#pragma once
#include <vector>

#include "foundation/UIView.h"
#include "gamescene/menu/UIAddPropertyNumber_GetAnimPanelData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class ParticleSystem;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// The flight of a prop won by video: its icon bursts out at the start point, then flies to the prop's
// button on the menu bar (hints straight in 0.6 s, the others along their waypoints in 1.2 s).
class UIAddPropertyNumber_GetAnimPanel : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIAddPropertyNumber_GetAnimPanel";
    std::string TypeName() const override { return kViewName; }
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();
    using UIAddPropertyNumber_GetAnimPanelData = Tervalo::UIAddPropertyNumber_GetAnimPanelData;

    platform::Handle<platform::SceneObject> StartPos;
    std::vector<platform::Handle<platform::SceneObject>> Points, PointsMagic, PointsHint;
    platform::Handle<platform::SceneObject> IconParent;
    std::vector<platform::Handle<platform::SceneObject>> PropertyIcons;
    platform::Handle<platform::SceneObject> EffectGo;
    std::vector<platform::Handle<platform::ParticleSystem>> ParticleSystems;
    float tweenDur = 1.2f;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Refresh() override;
    void Hide() override;
    platform::Routine CreateAnim(UIAddPropertyNumber_GetAnimPanelData request);

private:
    platform::RoutineId flight_ = 0;
    bool landed_ = false;
};

}  // namespace Tervalo
