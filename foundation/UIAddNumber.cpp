/*
 * Shows a number that drifts upwards and removes itself. Show builds the object from its template,
 * writes the text and starts the movement; Update then counts fTime down in scaled time and
 * destroys the object.
 */
#include "foundation/UIAddNumber.h"

#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

UIAddNumber* UIAddNumber::Show(int number, platform::SceneObject* parent, bool isAdd) {
    const auto made = QVSdk::ScreenTemplates::Instantiate(kTemplate, parent);
    if (!made.object) return nullptr;
    auto* floating = made.object->GetComponent<UIAddNumber>();
    if (!floating) {
        // The object is already in the scene, so a template without this component is removed
        // again before giving up.
        platform::World::Instance().Destroy(made.object);
        return nullptr;
    }
    floating->go = made.object->handle();
    floating->fTime = 1;
    if (!floating->contentText)
        floating->contentText = made.object->GetComponentInChildren<platform::Text>(true);
    if (auto* text = floating->contentText) {
        text->SetText((isAdd ? "+ " : "- ") + std::to_string(number));
        auto& rect = platform::RectTransform::Of(text->gameObject());
        // Starting at 0 makes the text climb exactly kRise units during the second that the object
        // lives.
        rect.SetLocalPosition({0, 0, 0});
        platform::Tweens::MoveLocalY(rect, kRise, 1.0f).SetLink(made.object->handle());
    }
    QVSdk::QVLog::Debug("===UIAddNumber=Show===");
    return floating;
}

void UIAddNumber::Update() {
    if (fTime < 0) return;
    fTime -= static_cast<float>(platform::Time::deltaTime());
    if (fTime > 0) {
        // Asks for a frame when the remaining time is over.
        platform::FrameDemand::DueInScaled(fTime);
        return;
    }
    fTime = 1;
    // Through the handle: an object already destroyed is not destroyed again.
    if (auto* object = go.get()) platform::World::Instance().Destroy(object);
    // With the handle empty, a further countdown would find nothing to destroy.
    go.reset();
}
