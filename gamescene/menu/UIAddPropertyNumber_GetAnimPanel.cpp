/*
 * Flies a prop's icon from a start point to a world position given in the request, then reports
 * the landing. Refresh reads the request and starts CreateAnim as a coroutine, whose id in flight_
 * marks a flight under way. A new request or a Hide stops that coroutine, and a flight stopped
 * before landing does not run its callback. The tween signals its end through landed_, which the
 * coroutine polls.
 */
#include "gamescene/menu/UIAddPropertyNumber_GetAnimPanel.h"

#include "foundation/TemplateRefs.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

void UIAddPropertyNumber_GetAnimPanel::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIAddPropertyNumber_GetAnimPanel>(
        UIAddPropertyNumber_GetAnimPanel::kViewName,
        [](UIAddPropertyNumber_GetAnimPanel& c, const platform::Json& j,
           const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("StartPos", c.StartPos);
            f.Objs("Points", c.Points);
            f.Objs("PointsMagic", c.PointsMagic);
            f.Objs("PointsHint", c.PointsHint);
            f.Obj("IconParent", c.IconParent);
            f.Objs("PropertyIcons", c.PropertyIcons);
            f.Obj("EffectGo", c.EffectGo);
            f.Comps("ParticleSystems", c.ParticleSystems);
        });
}

void UIAddPropertyNumber_GetAnimPanel::Refresh() {
    UIView::Refresh();
    // A missing or differently typed request gives null; the panel then closes itself rather than
    // stay open with nothing to fly.
    const auto* request = std::any_cast<UIAddPropertyNumber_GetAnimPanelData>(&data);
    if (!request) {
        Hide();
        return;
    }
    if (flight_ != 0) StopRoutine(flight_);
    flight_ = StartRoutine(CreateAnim(*request));
}

void UIAddPropertyNumber_GetAnimPanel::Hide() {
    // Clearing the id together with the stop keeps a later Hide or Refresh from stopping a routine
    // that has already ended.
    if (flight_ != 0) {
        StopRoutine(flight_);
        flight_ = 0;
    }
    UIView::Hide();
}

// Takes the request by value because the coroutine outlives the call that starts it: the copy
// lives in the coroutine's frame even if the view's data is replaced during the flight.
platform::Routine UIAddPropertyNumber_GetAnimPanel::CreateAnim(UIAddPropertyNumber_GetAnimPanelData request) {
    auto* flyer = IconParent.get();
    const platform::Vec3 start =
        StartPos.get() ? platform::RectTransform::Of(*StartPos.get()).position() : platform::Vec3{};
    if (flyer) platform::RectTransform::Of(*flyer).SetPosition(start);
    // The index in PropertyIcons is the prop type, so type 1 shows the second icon and hides the
    // others.
    for (size_t i = 0; i < PropertyIcons.size(); ++i)
        if (auto* icon = PropertyIcons[i].get()) icon->SetActive(static_cast<int>(i) == request.PropertyType);
    if (auto* effect = EffectGo.get()) {
        effect->SetActive(true);
        platform::RectTransform::Of(*effect).SetPosition(start);
    }
    for (auto& particles : ParticleSystems)
        if (auto* p = particles.get()) p->Play();
    co_await platform::WaitSeconds{0.5};

    const auto& points = request.PropertyType == 0   ? PointsMagic
                         : request.PropertyType == 1 ? PointsHint
                                                     : Points;
    // The curve runs through the start, the waypoints that still exist and the landing point;
    // three waypoints make a path of five points. The hint's straight move uses just the last of
    // them.
    std::vector<platform::Vec3> path{start};
    for (const auto& point : points)
        if (auto* p = point.get()) path.push_back(platform::RectTransform::Of(*p).position());
    path.push_back(request.AnimEndPos);
    // Must be cleared before the tween starts, or the value left by the previous flight would end
    // the wait at once.
    landed_ = false;
    if (flyer) {
        auto& rect = platform::RectTransform::Of(*flyer);
        platform::Tween& move =
            request.PropertyType == 1
                ? platform::Tweens::Move(rect, request.AnimEndPos, tweenDur * 0.5f)
                      .SetEase(platform::Ease::InBack)
                : platform::Tweens::Path(rect, path, tweenDur, platform::PathType::CatmullRom);
        move.OnComplete([self = handleAs<UIAddPropertyNumber_GetAnimPanel>()] {
            if (auto* panel = self.get()) panel->landed_ = true;
        });
        co_await platform::WaitUntil{[this] { return landed_; }};
    }
    // Cleared before the Hide below, so that Hide does not try to stop the very routine that is
    // calling it. Without a flyer object the wait is skipped and the callback runs straight after
    // the burst.
    flight_ = 0;
    if (request.AnimCpmpleteCallBack) request.AnimCpmpleteCallBack();
    Hide();
}

}  // namespace Tervalo
