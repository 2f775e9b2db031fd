#pragma once
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class SkeletonAnimation;
}  // namespace platform

namespace Tervalo {

// Asks the player, once ever, to rate the game in the store: the dog says hello, OK opens the store page,
// close declines. Every way out marks the player as asked.
class UIGameRate : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIGameRate";
    std::string TypeName() const override { return kViewName; }
    // Called by UIHomePage::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> closeBtn, okBtn;
    platform::Handle<platform::SkeletonAnimation> dogSpine;

    void Init() override;
    void Refresh() override;
    void Hide() override;
    void CloseBtnClick();
    void OKBtnClick();
};

}  // namespace Tervalo
