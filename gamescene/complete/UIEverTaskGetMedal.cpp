/*
 * Flies a medal along a curved path to a requested point and then reports back. Init and Layout
 * note the world position of the medal's template place; Refresh reads the request and starts the
 * flight from there. On landing the request's callback runs and the screen hides. flight_ is
 * nonzero while the medal is under way, and it keeps a new layout from moving the medal then.
 */
#include "gamescene/complete/UIEverTaskGetMedal.h"

#include "foundation/TemplateRefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    UIEverTaskGetMedal::RegisterTemplateTypes();
    return true;
}();
}  // namespace

void UIEverTaskGetMedal::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // A name already registered makes further calls return at once.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIEverTaskGetMedal>(
        kViewName, [](UIEverTaskGetMedal& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Objs("Points", c.Points);
            f.Obj("MedalTrans", c.MedalTrans);
        });
}

void UIEverTaskGetMedal::Init() {
    UIView::Init();
    // Read before any flight, while the medal still stands where the template put it.
    if (auto* medal = MedalTrans.get())
        templatePlace_ = platform::RectTransform::Of(*medal).anchoredPosition();
    TakeStartPos();
}

void UIEverTaskGetMedal::TakeStartPos() {
    auto* medal = MedalTrans.get();
    // A running flight keeps its path; the next show starts from the place the new layout gives.
    if (!medal || IsFlying()) return;
    auto& rect = platform::RectTransform::Of(*medal);
    // An earlier flight left the medal at its end point, so it goes back to its anchored place
    // before the world position is read.
    rect.SetAnchoredPosition(templatePlace_);
    startPos = rect.position();
}

void UIEverTaskGetMedal::Layout() {
    UIView::Layout();
    TakeStartPos();
}

void UIEverTaskGetMedal::Refresh() {
    UIView::Refresh();
    if (const auto* request = std::any_cast<UIEverTaskGetMedalData>(&data)) {
        CreateTweenAnim(request->EndPointV3);
        return;
    }
    // Without a request there is nowhere to fly, so the screen closes at once.
    Hide();
}

void UIEverTaskGetMedal::CreateTweenAnim(platform::Vec3 endPointV3) {
    auto* medal = MedalTrans.get();
    if (!medal) {
        // With no medal to move the caller still gets its callback, and the screen still hides.
        TweenAnimCompleteCallBack();
        return;
    }
    // A new request replaces a running flight, so two paths never pull at the same medal.
    platform::Tweens::Kill(flight_);
    flight_ = 0;
    auto& rect = platform::RectTransform::Of(*medal);
    rect.SetPosition(startPos);
    std::vector<platform::Vec3> path;
    // Empty points are left out. Two valid points give a path of three, the end point last.
    for (auto& point : Points)
        if (auto* p = point.get()) path.push_back(platform::RectTransform::Of(*p).position());
    path.push_back(endPointV3);
    flight_ = platform::Tweens::Path(rect, std::move(path), kFlightDuration, platform::PathType::CatmullRom)
                  .OnComplete([this] { TweenAnimCompleteCallBack(); })
                  .id();
}

void UIEverTaskGetMedal::TweenAnimCompleteCallBack() {
    // Cleared before the callback, so IsFlying is already false there.
    flight_ = 0;
    if (const auto* request = std::any_cast<UIEverTaskGetMedalData>(&data);
        request && request->TweenAnimCallBack) {
        // A copy: the callback may show this screen again with a new request.
        const auto callback = request->TweenAnimCallBack;
        callback();
    }
    Hide();
}

}  // namespace Tervalo
