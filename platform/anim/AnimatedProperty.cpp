/*
 * Turns a property name from a clip into a plain function that writes one float to a scene object.
 * AnimationClip looks each name up while parsing and keeps the pointer, so sampling needs no
 * property lookup. The setters hold no state; a vector setter reads the whole value, replaces one
 * axis and writes it back, which lets separate tracks drive x and y of the same object.
 */
#include "platform/anim/AnimatedProperty.h"

#include <array>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
void SetAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// One axis of a Vec3 property of the layout rectangle.
template <Vec3 (RectTransform::*Get)() const, void (RectTransform::*Set)(Vec3), int Axis>
void RectAxis(SceneObject& o, float v) {
    auto& r = RectTransform::Of(o);
    Vec3 value = (r.*Get)();
    SetAxis(value, Axis, v);
    (r.*Set)(value);
}
template <int Axis>
void LocalPosition(SceneObject& o, float v) {
    RectAxis<&RectTransform::localPosition, &RectTransform::SetLocalPosition, Axis>(o, v);
}
template <int Axis>
void LocalScale(SceneObject& o, float v) {
    RectAxis<&RectTransform::localScale, &RectTransform::SetLocalScale, Axis>(o, v);
}
template <int Axis>
void LocalEuler(SceneObject& o, float v) {
    RectAxis<&RectTransform::localEulerAngles, &RectTransform::SetLocalEulerAngles, Axis>(o, v);
}
template <int Axis>
void AnchoredPosition(SceneObject& o, float v) {
    auto& r = RectTransform::Of(o);
    Vec2 p = r.anchoredPosition();
    (Axis == 0 ? p.x : p.y) = v;
    r.SetAnchoredPosition(p);
}
// Colour channels reach the object's first graphic; an object without one ignores them.
template <int Channel>
void GraphicColor(SceneObject& o, float v) {
    auto* g = o.GetComponent<Graphic>();
    if (!g) return;
    float* c[] = {&g->color.r, &g->color.g, &g->color.b, &g->color.a};
    *c[Channel] = v;
}
void FillAmount(SceneObject& o, float v) {
    if (auto* image = o.GetComponent<Image>()) image->SetFillAmount(v);
}
void Active(SceneObject& o, float v) {
    // A linear track from 0 to 1 switches the object on halfway, when the value reaches one half.
    o.SetActive(v >= 0.5f);
}

// The count is written out: too few entries would leave an empty name with a null setter, and too
// many do not compile. "color.a" and "alpha" share a setter, so with both on one object the clip's
// later track wins.
constexpr std::array<std::pair<std::string_view, AnimatedProperty::Setter>, 18> kProperties = {{
    {"localPosition.x", LocalPosition<0>},
    {"localPosition.y", LocalPosition<1>},
    {"localPosition.z", LocalPosition<2>},
    {"anchoredPosition.x", AnchoredPosition<0>},
    {"anchoredPosition.y", AnchoredPosition<1>},
    {"localScale.x", LocalScale<0>},
    {"localScale.y", LocalScale<1>},
    {"localScale.z", LocalScale<2>},
    {"localEulerAngles.x", LocalEuler<0>},
    {"localEulerAngles.y", LocalEuler<1>},
    {"localEulerAngles.z", LocalEuler<2>},
    {"color.r", GraphicColor<0>},
    {"color.g", GraphicColor<1>},
    {"color.b", GraphicColor<2>},
    {"color.a", GraphicColor<3>},
    {"alpha", GraphicColor<3>},
    {"fillAmount", FillAmount},
    {"active", Active},
}};
}  // namespace

AnimatedProperty::Setter AnimatedProperty::Find(std::string_view name) {
    // A whole-name, case-sensitive match. "sprite" is not in the table and gives nullptr;
    // AnimationClip handles that name itself.
    for (auto& [n, s] : kProperties)
        if (n == name) return s;
    return nullptr;
}

}  // namespace platform
