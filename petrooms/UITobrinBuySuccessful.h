#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SkeletonAnimation;
class Sprite;
}  // namespace platform

namespace Tervalo {

// The purchase's success: the bought style's back and the happy dog; OK puts the style in use, either
// button closes the purchase list and refreshes the shop.
class UITobrinBuySuccessful : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinBuySuccessful";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kDogAnimation = "B_win";

    struct UITobrinBuySuccessfulData {
        std::shared_ptr<platform::Sprite> sprite;
        int32_t unlockID = 0;
    };

    platform::Handle<platform::SceneObject> CloseBtn, OkBtn;
    platform::Handle<platform::Image> CardBackImg;
    platform::Handle<platform::SkeletonAnimation> dogSpine;

    std::optional<UITobrinBuySuccessfulData> uiData;

    static void RegisterTemplateType();

    void Init() override;
    void Refresh() override;
    void CloseBtnClick();
    void OkBtnClick();
};

}  // namespace Tervalo
