// The looks of a pile: its template parts, the decoration of its kind, the touch image and the landing burst.
#include <string>

#include "cardtable/Card.h"
#include "cardtable/Stack.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

// Calling it again does no harm, as a type already registered ends it at once. The motion
// components are registered first. The reader then fills each new pile's parts from its template
// fields.
void Stack::RegisterTemplateType() {
    if (platform::ComponentRegistry::Find("Stack")) return;
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<Stack>(
        "Stack", [](Stack& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("bgGo", c.bgGo);
            f.Obj("cardHolder", c.holder_);
            f.Obj("tableauStyle", c.tableauStyle);
            f.Obj("foundationStyle", c.foundationStyle);
            f.Obj("mainStyle", c.mainStyle);
            f.Obj("overGo", c.overGo);
            f.Objs("particleLists", c.particleLists);
            // The touch target is the image on the pile object itself.
            c.touchImage = c.gameObject().GetComponent<platform::Image>();
        });
}

// The flag is kept even when the pile has no touch image.
void Stack::SetTouchable(bool on) {
    touchable_ = on;
    if (touchImage) touchImage->SetEnabled(on);
}

// The scale is remembered whether or not the pictures exist, and the two pictures share it so that
// they stay the same size.
void Stack::SetBgImageScale(float x, float y, float z) {
    bgScale_ = {x, y, z};
    if (bgGo) platform::RectTransform::Of(*bgGo).SetLocalScale(bgScale_);
    if (overGo) platform::RectTransform::Of(*overGo).SetLocalScale(bgScale_);
}

// SetStyle does not switch the pictures itself, so call this after the type changes.
void Stack::ShowDecoration() {
    if (tableauStyle) tableauStyle->SetActive(type_ == Type::Tableau);
    if (foundationStyle) foundationStyle->SetActive(type_ == Type::Foundation);
    if (mainStyle) mainStyle->SetActive(type_ == Type::Main);
    // The waste slots lie side by side over one another: only their cards show.
    if (bgGo) bgGo->SetActive(type_ != Type::Discard && type_ != Type::NONE);
}

// Plays the burst matching the top card's Color, and does nothing for an empty pile or when that
// burst is missing.
void Stack::PlayOnSiteAnimation(int sound, double delay) {
    const Card* top = GetTopCard();
    if (!top) return;
    // Color counts from 1 and the list from 0: Color 1 takes entry 0, while Color 0 gives -1 and
    // is turned away below.
    const int s = top->Color - 1;
    if (s < 0 || s >= static_cast<int>(particleLists.size()) || !particleLists[static_cast<size_t>(s)])
        return;
    StartRoutine(DoPlayOnSiteAnimation(s, sound, delay));
}

// The entry is fixed before the delay, so a change of top card meanwhile doesn't alter the burst.
// It is not checked again here, so particleLists must keep that entry until the routine ends.
platform::Routine Stack::DoPlayOnSiteAnimation(int s, int sound, double delay) {
    if (delay > 0) co_await platform::WaitSeconds{delay};
    platform::SceneObject* effect = particleLists[static_cast<size_t>(s)];
    effect->SetActive(true);
    auto& rect = platform::RectTransform::Of(*effect);
    // The same object serves every burst and the last one left it enlarged and faded, so scale and
    // alpha start afresh.
    rect.SetLocalScale({0.6f, 0.6f, 1});
    platform::Tweens::Scale(rect, 1.4f, 0.5f);
    if (auto* glow = effect->GetComponent<platform::Image>()) {
        glow->SetAlpha(1);
        platform::Tweens::Fade(*glow, 0, 0.5f);
    }
    std::vector<platform::ParticleSystem*> systems;
    effect->GetComponentsInChildren<platform::ParticleSystem>(systems, true);
    for (auto* ps : systems) ps->Play();
    co_await platform::WaitSeconds{0.2};
    if (sound == 2) SoundManager::Instance().PlaySound(SoundRes::place_card);
    // Together with the 0.2 seconds above this makes 0.5, the length of both tweens, so the effect
    // is hidden just as they finish.
    co_await platform::WaitSeconds{0.3};
    effect->SetActive(false);
    platform::HostLog::Log("DoPlayOnSiteAnimation : " + std::to_string(s) +
                           " , sound : " + std::to_string(sound));
}

}  // namespace Tervalo
