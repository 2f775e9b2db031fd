#pragma once
#include <functional>
#include <string>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace Tervalo {

// The simulated network's banner: a strip at the bottom edge in the channel's colour, as high as an
// adaptive banner would be (width x 50 / 320, at most 15 % of the height), saying it is simulated. A tap
// is a click. Template "UISimulatedBanner": "Strip" with "Strip/Badge" and "Strip/Text".
class UISimulatedBanner : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UISimulatedBanner";
    std::string TypeName() const override { return kViewName; }

    struct Request {
        std::string network;
        std::string unitId;
        std::function<void()> clicked;
    };
    // The strip's height on a screen of that size, in layout units.
    static float StripHeight(float width, float height);

    platform::Handle<platform::RectTransform> stripTrans;
    platform::Handle<platform::Image> stripImage;
    platform::Handle<platform::Text> bannerText;

    // Fixed: it stays under the pop-ups and the back key never closes it.
    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Fixed; }
    void Init() override;
    void Layout() override;
    void Refresh() override;
    const std::string& Network() const { return request_.network; }

private:
    Request request_;
};

}  // namespace Tervalo
