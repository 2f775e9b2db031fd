#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "foundation/UIView.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
class Sprite;
}  // namespace platform

namespace Tervalo {

// A prize won by tapping the dog, flying from the dog's head through the template's points to its button
// on the menu bar; on arrival the caller's callback runs and the screen hides.
class UITopDogHeadGetProperty : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITopDogHeadGetProperty";
    std::string TypeName() const override { return kViewName; }
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();

    struct UITopDogHeadGetPropertyData {
        platform::Vec3 StartPointV3{};
        platform::Vec3 EndPointV3{};
        std::shared_ptr<platform::Sprite> ImgSprite;
        std::function<void()> TweenAnimCallBack;
    };

    std::vector<platform::Handle<platform::SceneObject>> Points;
    platform::Handle<platform::SceneObject> PropertyTrans;
    platform::Handle<platform::Image> PropertyImg;
    float oneTweeDur = 0.5f;
    platform::Vec3 rotateV3{0, 0, -360};

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Refresh() override;
    void CreateAnim(platform::Vec3 start, platform::Vec3 end);
    void TweenAnimCompleteCallBack();

private:
    const UITopDogHeadGetPropertyData* Request() const;
};

}  // namespace Tervalo
