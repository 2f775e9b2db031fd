#pragma once
#include <optional>

#include "foundation/UIViewLeftToRightInAnim.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"
#include "platform/scene/Handle.h"

class ArtNumbers;
namespace platform {
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

class TobrinFoodDataController;

// The warning before the player leaves a deal that has collected dog food: it shows the count; OK runs the
// asking screen's leave action, then drops the deal's food; the close controls only slide it out. It hides
// nothing, so the asking dialog stays in view (and waits: the clear blocker catches every tap).
class UIQuitCardGameLostDogFood : public UIViewLeftToRightInAnim {
public:
    static constexpr const char* kViewName = "UIQuitCardGameLostDogFood";
    std::string TypeName() const override { return kViewName; }
    // Called by UIPause::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> closeBtn0;
    platform::Handle<platform::SceneObject> closeBtn1;
    platform::Handle<platform::SceneObject> cnacelBtn;
    platform::Handle<platform::SceneObject> OkBtn;
    platform::Handle<platform::Text> dogFoodNumberTxt;
    platform::Handle<ArtNumbers> artNumber;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    TobrinFoodDataController* ndfdc = nullptr;
    std::optional<UIQuitCardGameLostDogFoodUIData> uiData;

    void Init() override;
    void Refresh() override;
    void OkBtnClick();
    void CloseBtnClick();
};

}  // namespace Tervalo
