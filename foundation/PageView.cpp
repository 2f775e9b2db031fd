/*
 * Scrolls a ScrollRect to page positions that Refresh computes as normalized values from 0 to 1.
 * Arrow clicks and the end of a drag choose a page, report it through SetPageIndex, update toggles
 * and arrows in GetIndex, and set a target with RestartMove; Update then glides there frame by
 * frame. Refresh must have filled posList first, since with an empty list these paths do nothing.
 * It must also run again when pages are added, removed, shown or hidden.
 */
#include "foundation/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

void PageView::Start() {
    Refresh();
    // The positions are rebuilt on each call, but the listeners are added once; a second pair
    // would move two pages per click.
    if (bound_) return;
    bound_ = true;
    if (leftBtn) leftBtn->onClick.AddListener([this] { LeftBtnClick(); });
    if (rightBtn) rightBtn->onClick.AddListener([this] { RightBtnClick(); });
}

void PageView::OnEnable() {
    if (!IsUseEnable || posList.empty()) return;
    SetPageIndex(0);
    GetIndex(0);
    RestartMove(0);
}

void PageView::Refresh() {
    if (!rect) rect = gameObject().GetComponent<platform::ScrollRect>();
    if (!_rectWidth) _rectWidth = &platform::RectTransform::Of(gameObject());
    posList.clear();
    toggles.clear();
    if (!content) return;
    const float contentWidth = content->rect().w;
    const float visibleWidth = _rectWidth->rect().w;
    int skipped = 0;
    const auto& children = content->gameObject().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->activeSelf()) {
            ++skipped;
            continue;
        }
        const float span = contentWidth - visibleWidth;
        // The position counts active pages only, hence the subtraction of skipped. With content
        // 3000 wide and 1000 visible, three pages give 0, 0.5 and 1. Content as wide as the view
        // would divide by zero, so it gets 0.
        posList.push_back(
            span == 0 ? 0 : visibleWidth * static_cast<float>(static_cast<int>(i) - skipped) / span);
    }
    if (!toggleList) return;
    for (size_t k = 0; k < posList.size(); ++k)
        if (auto* child = toggleList->child(k))
            if (auto* toggle = child->GetComponent<platform::Toggle>()) toggles.push_back(toggle);
}

void PageView::RestartMove(float target) {
    targethorizontal = target;
    startTime = 0;
    stopMove = false;
}

void PageView::SetIndexMove(int index) {
    if (posList.empty()) return;
    const int count = static_cast<int>(posList.size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    SetPageIndex(index);
    GetIndex(index);
    RestartMove(posList[index]);
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= static_cast<int>(posList.size())) return;
    if (rect) rect->SetHorizontalNormalizedPosition(posList[index]);
    targethorizontal = posList[index];
    // Ends a glide in progress, which would otherwise go on moving the view after the jump.
    stopMove = true;
    SetPageIndex(index);
    GetIndex(index);
}

void PageView::SetPageIndex(int index) {
    // The callback fires only on a real change; the initial index of -1 lets the first selection
    // of page 0 be reported.
    if (index == currentPageIndex || posList.empty()) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

// The arrows follow the number of toggles, not of pages. With three toggles, index 0 disables
// left, 1 enables both and 2 disables right; with one toggle or none, both are disabled.
void PageView::GetIndex(int index) {
    for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetIsOn(static_cast<int>(i) == index);
    const bool several = toggles.size() > 1;
    const int last = static_cast<int>(toggles.size()) - 1;
    bool left = true, right = true;
    if (index <= 0) {
        left = false;
        right = several;
    } else if (index >= last) {
        right = false;
        left = several;
    }
    if (leftBtn) leftBtn->interactable = left;
    if (rightBtn) rightBtn->interactable = right;
}

void PageView::OnBeginDrag(platform::PointerEventData&) {
    isDrag = true;
    startDragHorizontal = rect ? rect->horizontalNormalizedPosition() : 0;
}

void PageView::OnEndDrag(platform::PointerEventData&) {
    isDrag = false;
    if (posList.empty()) return;
    const float current = rect ? rect->horizontalNormalizedPosition() : 0;
    // Extends the drag by its own distance times sensitivity. From 0 to 0.2 with sensitivity 0.5
    // gives 0.3, which is nearer to a page at 0.5 than to one at 0. With sensitivity 0 the release
    // position alone decides, and a tie keeps the lower page.
    const float projected = std::clamp(current + (current - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    int nearest = 0;
    for (size_t i = 1; i < posList.size(); ++i)
        if (std::fabs(posList[i] - projected) < std::fabs(posList[nearest] - projected))
            nearest = static_cast<int>(i);
    SetPageIndex(nearest);
    GetIndex(nearest);
    RestartMove(posList[nearest]);
}

void PageView::Update() {
    if (isDrag || stopMove || !rect) return;
    startTime += static_cast<float>(platform::Time::deltaTime());
    const float t = startTime * smooting;
    const float current = rect->horizontalNormalizedPosition();
    // Each step covers a share t of the distance still left, and t grows with time. With smooting
    // 4 it reaches 1 after 0.25 seconds, where the step lands on the target and the glide ends.
    rect->SetHorizontalNormalizedPosition(current + std::clamp(t, 0.0f, 1.0f) * (targethorizontal - current));
    if (t >= 1) stopMove = true;
    platform::FrameDemand::EveryFrame();
}
