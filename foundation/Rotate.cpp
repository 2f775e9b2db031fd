/*
 * Reads the object's starting angles in Start, then turns y by frame time each Update, so the
 * speed doesn't depend on the frame rate.
 */
#include "foundation/Rotate.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

void Rotate::Start() {
    angle = platform::RectTransform::Of(gameObject()).localEulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * static_cast<float>(platform::Time::deltaTime());
    platform::RectTransform::Of(gameObject()).SetLocalEulerAngles(angle);
    platform::FrameDemand::EveryFrame();
}
