/*
 * Puts the spotlight and finger on one target and arms the dark pieces around it. Init finds the
 * parts by name and gives each piece a way to hide the page. Each Refresh restarts the shrinking
 * animation, reads the request from data, places the parts in the page's own coordinates and hands
 * the target to the pieces.
 */
#include "petrooms/UIGuidePage.h"

#include <algorithm>
#include <cmath>

#include "foundation/QVLog.h"
#include "foundation/TemplateRefs.h"
#include "petrooms/UDGuideConfig.h"
#include "petrooms/UIGuideMask.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

float UIGuidePage::FingerAngle(platform::Vec2 p) {
    const double ab = std::abs(p.x);
    const double ac = std::hypot(p.x, p.y);
    // The origin has no direction, and the division below would be by zero.
    if (ac == 0) return 0;
    // The law of cosines at the origin of the triangle (0,0), (x,0), (x,y); straight above it is 90.
    const double a = ab == 0 ? 90.0 : std::acos(std::clamp(ab / ac, 0.0, 1.0)) * 180.0 / M_PI;
    // For (-30, 40) the sides are 30 and 50, the angle is about 53.1 and the result about 8.1. The
    // signs of x and y drop out, so (30, -40) gives the same turn.
    return static_cast<float>(a - 45.0);
}

void UIGuidePage::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIGuideMask>("UIGuideMask");
    ComponentRegistry::Register<UIGuidePage>(
        kViewName, [](UIGuidePage& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            TemplateRefs::Fields(j, ctx).Comps("GuideMaskList", c.GuideMaskList, TemplateRefs::DropMissing);
        });
}

void UIGuidePage::Init() {
    UIView::Init();
    StartInit();
}

void UIGuidePage::StartInit() {
    if (auto* o = gameObject().Find("MaskAnim")) MaskAnim = o->handle();
    if (auto* o = gameObject().Find("MaskAnim/MainMask")) MainMask = o->handle();
    if (auto* o = gameObject().Find("Finger")) finger = o->handle();
    // The callback holds a bare pointer to the page, so the pieces must not be tapped after the
    // page is gone.
    for (auto& piece : GuideMaskList)
        if (auto* mask = piece.get()) mask->hideFunc = [this] { Hide(); };
}

void UIGuidePage::Refresh() {
    UIView::Refresh();
    if (auto* anim = MaskAnim.get()) {
        auto& rect = platform::RectTransform::Of(*anim);
        // A tween left from an earlier show would go on writing the scale against the new one.
        platform::TweenManager::Instance().KillTarget(&rect);
        // Starts at three times the size and closes in on the target over 0.4 seconds.
        rect.SetLocalScale({kGrowScale, kGrowScale, 1});
        platform::Tweens::Scale(rect, 1.0f, kGrowTime);
    }
    // The pointer form of any_cast gives null instead of throwing when data is empty or holds
    // another type.
    const auto* cfg = std::any_cast<UDGuideConfig>(&data);
    if (!cfg) return;
    platform::SceneObject* target = cfg->targetObj.get();
    if (!target) {
        // The target went away before the page opened: there is nothing to point at.
        Hide();
        return;
    }
    // The target may sit under a different parent, so its position is converted to the page's
    // space before the parts use it.
    platform::Vec3 local{};
    platform::RectTransform::Of(gameObject())
        .InverseTransformPoint(platform::RectTransform::Of(*target).position(), local);
    const platform::Vec2 p{local.x, local.y};
    if (auto* anim = MaskAnim.get()) platform::RectTransform::Of(*anim).SetLocalPosition({p.x, p.y, 0});
    if (auto* hole = MainMask.get()) {
        auto& rect = platform::RectTransform::Of(*hole);
        // A request without a size gets the round spotlight of its diameter.
        if (cfg->withHeigh.x > 0 && cfg->withHeigh.y > 0) {
            rect.SetSizeDelta(cfg->withHeigh);
            // Reset because an earlier round request may have left another scale.
            rect.SetLocalScale({1, 1, 1});
        } else {
            rect.SetSizeDelta({kSpotSize, kSpotSize});
            // The size stays at 150 and the scale carries the diameter: 300 gives a scale of 2.
            rect.SetLocalScale({cfg->diameter / kSpotSize, cfg->diameter / kSpotSize, 1});
        }
    }
    if (auto* f = finger.get()) {
        auto& rect = platform::RectTransform::Of(*f);
        // A target at y 200 puts the lowered finger at y 120; the turn is still worked out from
        // the target's own point.
        rect.SetLocalPosition({p.x, p.y - (cfg->isFingerPos ? kFingerDrop : 0.0f), 0});
        rect.SetLocalEulerAngles({0, 0, FingerAngle(p)});
    }
    QVSdk::QVLog::Debug("===UIGuidePagecfg.targetObj.name===" + target->name());
    for (auto& piece : GuideMaskList) {
        auto* mask = piece.get();
        if (!mask) continue;
        mask->SetTargetObj(target);
        QVSdk::QVLog::Debug(mask->gameObject().name() + "===GuideMaskList===" + target->name());
    }
}

}  // namespace Tervalo
