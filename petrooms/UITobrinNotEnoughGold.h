#pragma once
#include <cstdint>
#include <string>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

class ArtNumbers;

namespace platform {
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Tervalo {

// Too few coins for a style: the worried dog and an offer of 200 coins for a rewarded video (or the
// no-video box). The dialog closes as the video starts; the coins come with its reward.
class UITobrinNotEnoughGold : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinNotEnoughGold";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kDogAnimation = "B_shock";
    static constexpr int32_t kRewardCoins = 200;

    platform::Handle<platform::SceneObject> closeBtn, closeBtn1, closeBtn2, okBtn;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    platform::Handle<platform::Text> contentText;
    platform::Handle<::ArtNumbers> artNumber;

    static void RegisterTemplateType();

    void Init() override;
    void Refresh() override;
    void CloseBtnClick();
    void OkBtnClick();
    static void HintFromAdRewardVideoCallback();
};

}  // namespace Tervalo
