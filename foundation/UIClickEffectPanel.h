#pragma once
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class Camera;
class ParticleSystem;
class RectTransform;
}  // namespace platform

namespace Tervalo {

// A fixed screen that plays a particle burst wherever the player presses.
class UIClickEffectPanel : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIClickEffectPanel";
    std::string TypeName() const override { return kViewName; }

    platform::RectTransform* ClickEffectParent = nullptr;
    platform::RectTransform* EffectRtTrans = nullptr;
    std::vector<platform::ParticleSystem*> ParticleSystems;
    platform::Handle<platform::Camera> mainCamera;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Fixed; }
    void Init() override;
    void Update() override;
};

}  // namespace Tervalo
