#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/DogCardStyleUnlockCoinData.h"
#include "foundation/UIView.h"
#include "petrooms/UITobrinBuySuccessful.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

// The purchase confirmation: the style's back and price; OK buys when the balance reaches the price (and
// opens the success dialog), else opens the not-enough-coins offer over it. Every close sets its dog back
// to the start of "B_win".
class UITobrinBuyVerify : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinBuyVerify";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kDogAnimation = "B_win";

    struct UITobrinBuyVerifyData {
        DogCardStyleUnlockCoinData configData;
    };

    platform::Handle<platform::Image> CardBackImg;
    platform::Handle<platform::Text> PrieNumberTxt;
    platform::Handle<platform::SceneObject> OkBtn, CancelBtn, CloseBtn, CloseBtn1;
    platform::Handle<platform::SkeletonAnimation> dogSpine;

    std::optional<UITobrinBuyVerifyData> uiData;
    UITobrinBuySuccessful::UITobrinBuySuccessfulData uITobrinBuySuccessfulData;

    static void RegisterTemplateType();

    void Init() override;
    void Refresh() override;
    void Hide() override;
    void CloseBtnClick();
    void CancelBtnClick() { CloseBtnClick(); }
    void OkBtnClick();
};

}  // namespace Tervalo
