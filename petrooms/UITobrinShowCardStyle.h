#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

class PageView;

namespace platform {
class Image;
}  // namespace platform

namespace Tervalo {

class UITobrinShowCardStyleItem;

// The preview of the owned card styles: one page per owned style with its twelve court cards, paged
// sideways, the style's back beside them, and the use button (or the in-use label for the style in use).
class UITobrinShowCardStyle : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinShowCardStyle";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kPageTemplate = "Prefabs/UITobrinShowCardStyleItem";

    // The style to show first.
    struct UITobrinShowCardStyleData {
        int32_t Index = 0;
    };

    // Set in the screen template.
    platform::Handle<platform::SceneObject> CloseBtn, BeInUseBtnGO, UsetBtn;
    platform::Handle<platform::SceneObject> ContentRt;
    std::string pagePrefab = kPageTemplate;
    platform::Handle<PageView> pageView;
    platform::Handle<platform::Image> CardBackImg;

    // Built once: the nine pages, index = style.
    std::vector<platform::Handle<UITobrinShowCardStyleItem>> uITobrinShowCardStyleItems;
    // The pages of owned styles, in style order.
    std::vector<UITobrinShowCardStyleItem*> activeItems;
    int32_t curPageID = 0;

    static void RegisterTemplateType();

    void Init() override;
    void Layout() override;
    void Refresh() override;
    // Shows the owned styles' pages, starting at the given style (or the last owned one before it).
    void Refresh(int32_t firstStyle);
    void OnPageChanged(int page);
    void UsetBtnClick();
    void CloseBtnClick();
};

}  // namespace Tervalo
