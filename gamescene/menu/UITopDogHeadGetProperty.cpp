/*
 * Shows a won prize flying from the dog to its place in the menu, then reports the landing and
 * closes itself. Refresh reads the request, CreateAnim chains a curved flight and a straight one,
 * and TweenAnimCompleteCallBack runs the requester's callback before Hide. The request is read at
 * both ends of the flight, so one passed by pointer must outlive it.
 */
#include "gamescene/menu/UITopDogHeadGetProperty.h"

#include "foundation/TemplateRefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

void UITopDogHeadGetProperty::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITopDogHeadGetProperty>(
        UITopDogHeadGetProperty::kViewName,
        [](UITopDogHeadGetProperty& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Objs("Points", c.Points);
            f.Obj("PropertyTrans", c.PropertyTrans);
            f.Comp("PropertyImg", c.PropertyImg);
        });
}

// Accepts the request by value or by pointer; UITop passes a pointer. any_cast gives null when the
// stored type differs, so other content ends in nullptr.
const UITopDogHeadGetProperty::UITopDogHeadGetPropertyData* UITopDogHeadGetProperty::Request() const {
    if (const auto* p = std::any_cast<UITopDogHeadGetPropertyData>(&data)) return p;
    if (const auto* pp = std::any_cast<UITopDogHeadGetPropertyData*>(&data)) return *pp;
    return nullptr;
}

void UITopDogHeadGetProperty::Refresh() {
    UIView::Refresh();
    const auto* request = Request();
    if (!request) {
        Hide();
        return;
    }
    if (auto* img = PropertyImg.get()) img->SetSprite(request->ImgSprite);
    CreateAnim(request->StartPointV3, request->EndPointV3);
}

void UITopDogHeadGetProperty::CreateAnim(platform::Vec3 start, platform::Vec3 end) {
    auto* flyer = PropertyTrans.get();
    // With nothing to fly the prize lands at once, so the requester still gets its callback.
    if (!flyer) {
        TweenAnimCompleteCallBack();
        return;
    }
    auto& rect = platform::RectTransform::Of(*flyer);
    // Ends tweens left from an earlier flight, which would otherwise pull the same object in two
    // directions.
    platform::Tweens::KillTarget(&rect);
    rect.SetPosition(start);
    rect.SetLocalEulerAngles({0, 0, 0});
    rect.SetLocalScale({0.5f, 0.5f, 0.5f});
    platform::Tweens::Scale(rect, platform::Vec3{1, 1, 1}, oneTweeDur);
    platform::Tweens::RotateBy(rect, rotateV3, oneTweeDur);
    // The curve begins at the dog and passes through the template's Points in their order; empty
    // ones are skipped.
    std::vector<platform::Vec3> path{start};
    for (const auto& point : Points)
        if (auto* p = point.get()) path.push_back(platform::RectTransform::Of(*p).position());
    const auto self = handleAs<UITopDogHeadGetProperty>();
    platform::Tweens::Path(rect, path, oneTweeDur, platform::PathType::CatmullRom).OnComplete([self, end] {
        auto* screen = self.get();
        auto* o = screen ? screen->PropertyTrans.get() : nullptr;
        if (!o) return;
        // The second leg starts from wherever the curve ended and takes one second. The landing is
        // reported from its completion, not the curve's.
        platform::Tweens::Move(platform::RectTransform::Of(*o), end, 1.0f).OnComplete([self] {
            if (auto* s = self.get()) s->TweenAnimCompleteCallBack();
        });
    });
}

void UITopDogHeadGetProperty::TweenAnimCompleteCallBack() {
    if (const auto* request = Request(); request && request->TweenAnimCallBack) {
        // The request may be refilled by its callback; run a copy.
        const auto callback = request->TweenAnimCallBack;
        callback();
    }
    // Comes after the callback and runs without one too, so the screen closes either way.
    Hide();
}

}  // namespace Tervalo
