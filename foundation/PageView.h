#pragma once
#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class RectTransform;
class ScrollRect;
class SceneObject;
class Toggle;
}  // namespace platform

// A horizontal page scroller that snaps to whole pages and shows the current page with toggles and arrow
// buttons.
class PageView : public platform::Component,
                 public platform::IBeginDragHandler,
                 public platform::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "PageView";
    std::string TypeName() const override { return kTypeName; }

    platform::ScrollRect* rect = nullptr;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    platform::RectTransform* content = nullptr;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;
    platform::SceneObject* toggleList = nullptr;
    std::vector<platform::Toggle*> toggles;
    platform::Button* leftBtn = nullptr;
    platform::Button* rightBtn = nullptr;
    bool IsUseEnable = true;
    platform::RectTransform* _rectWidth = nullptr;

    // Rebuilds the page positions and toggles from the content's active children.
    void Refresh();
    // Moves smoothly: below 0 means the last page, past the end the first.
    void SetIndexMove(int index);
    // Jumps to a page in range; another index does nothing.
    void pageTo(int index);
    void SetPageIndex(int index);
    // Marks the page's toggle and sets the arrows.
    void GetIndex(int index);
    void LeftBtnClick() { SetIndexMove(currentPageIndex - 1); }
    void RightBtnClick() { SetIndexMove(currentPageIndex + 1); }

    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void RestartMove(float target);
    bool bound_ = false;
};
