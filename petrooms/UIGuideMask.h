#pragma once
#include <functional>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

using HideGuideCallback = std::function<void()>;

// The pointer handler a guide event goes on to.
enum class GuideHandler { Click, Down, Up };

// A dark piece of the guide page around the spotlight: a tap on it closes the page and reaches the target
// as if the page were not there, once per show.
class UIGuideMask : public platform::Component, public platform::IPointerClickHandler {
public:
    HideGuideCallback hideFunc;

    void OnPointerClick(platform::PointerEventData& e) override;
    void PassEvent(platform::PointerEventData& e, GuideHandler kind);
    void injectionHideFunc(HideGuideCallback callback) { hideFunc = std::move(callback); }
    void SetTargetObj(platform::SceneObject* object);
    platform::SceneObject* targetObj() const { return target_.get(); }
    bool HasTarget() const { return hasTarget_; }

private:
    platform::Handle<platform::SceneObject> target_;
    // Set from the page's refresh until the first tap: a target destroyed meanwhile still lets the tap close
    // the page.
    bool hasTarget_ = false;
};

}  // namespace Tervalo
