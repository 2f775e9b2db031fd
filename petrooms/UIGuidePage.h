#pragma once
#include <vector>

#include "foundation/UIView.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class UIGuideMask;

// The guide spotlight: darkens the screen around one target, points a finger at it, and lets a tap on the
// dark pieces reach the target. Shown with a UDGuideConfig (GameManager::OpenGuidePage).
class UIGuidePage : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIGuidePage";
    std::string TypeName() const override { return kViewName; }
    static constexpr float kSpotSize = 150;
    static constexpr float kGrowScale = 3;
    static constexpr float kGrowTime = 0.4f;
    static constexpr float kFingerDrop = 80;

    platform::Handle<platform::SceneObject> MaskAnim;
    platform::Handle<platform::SceneObject> MainMask;
    platform::Handle<platform::SceneObject> finger;
    std::vector<platform::Handle<UIGuideMask>> GuideMaskList;

    // The finger's turn in degrees for a target at p from the page's origin: 0 at 45 degrees up or down the
    // diagonal, -45 straight to the side, +45 straight above or below, 0 at the origin itself.
    static float FingerAngle(platform::Vec2 p);
    // The page and its mask pieces, for the page template.
    static void RegisterTemplateTypes();

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void StartInit();
    void Refresh() override;
};

}  // namespace Tervalo
