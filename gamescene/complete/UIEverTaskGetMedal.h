#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/UIView.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace Tervalo {

// A pop-up that flies a medal from its place in the template through the template's waypoints to a point
// the caller gives (1.5 s, Catmull-Rom), then runs the caller's callback and closes. After a daily draw-three
// win the medal lands on the daily-challenge screen's medal bar. Template "Prefabs/UIEverTaskGetMedal".
class UIEverTaskGetMedal : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIEverTaskGetMedal";
    std::string TypeName() const override { return kViewName; }
    static constexpr float kFlightDuration = 1.5f;

    struct UIEverTaskGetMedalData {
        platform::Vec3 EndPointV3;                // the landing point, world space
        std::function<void()> TweenAnimCallBack;  // run on landing, or none
    };

    std::vector<platform::Handle<platform::SceneObject>> Points;
    platform::Handle<platform::SceneObject> MedalTrans;
    // Where every flight starts: the medal's template place, taken again after an orientation change.
    platform::Vec3 startPos{};

    static void RegisterTemplateTypes();

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Init() override;
    void Layout() override;
    void Refresh() override;

    void CreateTweenAnim(platform::Vec3 endPointV3);
    void TweenAnimCompleteCallBack();
    bool IsFlying() const { return flight_ != 0; }

private:
    void TakeStartPos();

    platform::Vec2 templatePlace_{};
    platform::TweenId flight_ = 0;
};

}  // namespace Tervalo
