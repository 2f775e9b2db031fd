/*
 * Passes a tap on a dark piece to the spotlight's target, once. SetTargetObj arms the piece, and
 * PassEvent disarms it, hides the page through hideFunc and then sends the event on to the target.
 */
#include "petrooms/UIGuideMask.h"

#include "foundation/QVLog.h"
#include "platform/input/ExecuteEvents.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void UIGuideMask::SetTargetObj(platform::SceneObject* object) {
    target_ = object ? object->handle() : platform::Handle<platform::SceneObject>{};
    hasTarget_ = object != nullptr;
}

void UIGuideMask::OnPointerClick(platform::PointerEventData& e) {
    if (!hasTarget_) return;
    platform::SceneObject* target = target_.get();
    QVSdk::QVLog::Debug("==监听点击==" + (target ? target->name() : std::string()));
    PassEvent(e, GuideHandler::Click);
}

void UIGuideMask::PassEvent(platform::PointerEventData& e, GuideHandler kind) {
    if (!hasTarget_) return;
    // Forgotten first: whatever the target does with the tap, this piece passes on no second one.
    platform::SceneObject* target = target_.get();
    hasTarget_ = false;
    target_ = {};
    // The page is hidden before the target hears of the tap, so a guide that the target's handler
    // opens in turn is not closed by this call.
    if (hideFunc) hideFunc();
    if (target) {
        namespace ev = platform::events;
        switch (kind) {
            case GuideHandler::Click:
                // The event is offered from the target up through its parents, so a target that is
                // only an icon can still reach the button holding it.
                ev::ExecuteHierarchy<platform::IPointerClickHandler>(
                    target, [&](platform::IPointerClickHandler& h) { h.OnPointerClick(e); });
                break;
            case GuideHandler::Down:
                ev::ExecuteHierarchy<platform::IPointerDownHandler>(
                    target, [&](platform::IPointerDownHandler& h) { h.OnPointerDown(e); });
                break;
            case GuideHandler::Up:
                ev::ExecuteHierarchy<platform::IPointerUpHandler>(
                    target, [&](platform::IPointerUpHandler& h) { h.OnPointerUp(e); });
                break;
        }
    }
    QVSdk::QVLog::Debug("===穿透事件=targetObj = null=");
}

}  // namespace Tervalo
