/*
 * Gives the screens their common life cycle: placing them under a layer root, showing, hiding and
 * telling listeners. Active and Hide mirror each other, and both change the object and isActived
 * before OnFocus and the callback, so those see the new state. Subclasses that override either one
 * call the base version to get these steps.
 */
#include "foundation/UIView.h"

#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace QVSdk {

void UIView::Init() {
    AnchorUI();
}

void UIView::Awake() {
    AnchorUI();
}

void UIView::OnEnable() {
    OnViewEnable();
}

void UIView::AnchorUI() {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    platform::SceneObject* root = nullptr;
    switch (GetUIType()) {
        case UIType::Normal:
            root = manager->normalRoot.get();
            break;
        case UIType::Fixed:
            root = manager->fixedRoot.get();
            break;
        case UIType::PopUp:
            root = manager->popupRoot.get();
            break;
    }
    // Without a manager or a root for its type, the screen stays under its present parent.
    if (!root) return;
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) {
        gameObject().SetParent(root);
        return;
    }
    // A change of parent can alter the local values, so the template's are read before SetParent
    // and written back after it.
    const platform::Vec3 local = rect->localPosition();
    const platform::Vec2 anchored = rect->anchoredPosition();
    const platform::Vec2 size = rect->sizeDelta();
    const platform::Vec3 scale = rect->localScale();
    gameObject().SetParent(root);
    rect->SetLocalPosition(local);
    rect->SetAnchoredPosition(anchored);
    rect->SetSizeDelta(size);
    rect->SetLocalScale(scale);
}

void UIView::Active() {
    // Laid out before the object is switched on, so OnViewEnable finds the layout in place.
    Layout();
    gameObject().SetActive(true);
    isActived = true;
    OnFocus(true);
    SafeOnShowCallback();
}

void UIView::Hide() {
    gameObject().SetActive(false);
    isActived = false;
    OnFocus(false);
    SafeOnHideCallback();
}

void UIView::SafeOnShowCallback() {
    if (onShowCallback) onShowCallback();
}

void UIView::SafeOnHideCallback() {
    if (onHideCallback) onHideCallback();
}

void UIView::SetupMask(float maxSize) {
    platform::SceneObject* mask = gameObject().Find("Mask");
    if (!mask) return;
    platform::RectTransform::Of(*mask).SetSizeDelta({maxSize, maxSize});
}

}  // namespace QVSdk
