#pragma once
#include "foundation/UIViewLeftToRightInAnim.h"
#include "platform/scene/Handle.h"

namespace platform {
class SkeletonAnimation;
}

namespace Tervalo {

// The one-time notice that the daily challenge is open, with the worried dog; shown by the home page
// after the first return from a game until it has been closed once.
class UIEveryTaskUnLock : public UIViewLeftToRightInAnim {
public:
    static constexpr const char* kViewName = "UIEveryTaskUnLock";
    std::string TypeName() const override { return kViewName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kDogPose = "B_worry";
    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> closeBtn1;
    platform::Handle<platform::SceneObject> startGameBtn;
    platform::Handle<platform::SkeletonAnimation> dogSpine;

    void Init() override;
    void Refresh() override;
    void Hide() override;
    void StartGameBtnClick();
};

}  // namespace Tervalo
