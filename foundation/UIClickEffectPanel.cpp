/*
 * On each press of button 0, maps the pointer to a point inside ClickEffectParent, moves the
 * effect there and plays its particle systems. Init stops the systems first, so the burst waits
 * for a press.
 */
#include "foundation/UIClickEffectPanel.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tervalo {

void UIClickEffectPanel::Init() {
    UIView::Init();
    for (auto* particles : ParticleSystems) particles->Stop(true);
}

void UIClickEffectPanel::Update() {
    if (!platform::Input::GetMouseButtonDown(0) || !ClickEffectParent) return;
    // Kept after the first press that finds a camera; while there is none, the next press looks
    // again and the conversion gets null.
    if (!mainCamera)
        if (auto* camera = platform::Camera::main()) mainCamera = camera->handleAs<platform::Camera>();
    platform::Vec2 local{};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *ClickEffectParent, platform::Input::mousePosition(), mainCamera.get(), local))
        return;
    if (EffectRtTrans) {
        if (!EffectRtTrans->gameObject().activeSelf()) EffectRtTrans->gameObject().SetActive(true);
        EffectRtTrans->SetAnchoredPosition(local);
    }
    for (auto* particles : ParticleSystems) particles->Play();
}

}  // namespace Tervalo
