/*
 * Builds the tweens that move, scale, turn, fade and fill UI components. Each function pairs a
 * getter, which reads the start value, with a setter that writes every step, and passes both to a
 * value, jump or path tween. Bind then ties the tween to its component. The lambdas hold plain
 * references, so that link is what stops a tween from touching a component already destroyed. The
 * tween returned can still be given a delay, easing, loops or callbacks by the caller.
 */
#include "platform/tween/RectTweens.h"

#include <cmath>
#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::Tweens {
namespace {
// Binds a new tween to the component it changes.
template <class T>
T& Bind(T& tween, Component& c) {
    // The target is what KillTarget compares; the link is what ends the tween when the component
    // goes. Both are needed, since the target is a bare pointer that cannot tell whether its
    // object still exists.
    tween.SetTarget(&c);
    tween.SetLink(c.handle());
    return tween;
}

template <class V>
Tween& Value(Component& c, typename ValueTween<V>::Getter get, typename ValueTween<V>::Setter set, V to,
             float d) {
    // V is spelled out by the callers because it cannot be deduced from lambdas, which only
    // convert to the getter and setter types.
    return Bind(To<V>(std::move(get), std::move(set), to, d), c);
}

// The angle to turn from a to b the short way, in (-180, 180].
float ShortTurn(float a, float b) {
    // fmod keeps the sign of b - a and stays within one turn, so one correction is enough. From
    // 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which becomes
    // -20. An exact half turn comes out as +180 in both directions.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

Tween& MoveLocal(RectTransform& r, Vec3 to, float d) {
    return Value<Vec3>(
        r, [&r] { return r.localPosition(); }, [&r](const Vec3& v) { r.SetLocalPosition(v); }, to, d);
}

// One axis: the setter re-reads the others, so tweens of different axes combine.
Tween& MoveLocalX(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.localPosition().x; },
        [&r](const float& x) {
            // Read at every step, not captured at the start, so changes made to y and z meanwhile
            // are kept.
            Vec3 p = r.localPosition();
            p.x = x;
            r.SetLocalPosition(p);
        },
        to, d);
}
Tween& MoveLocalY(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.localPosition().y; },
        [&r](const float& y) {
            Vec3 p = r.localPosition();
            p.y = y;
            r.SetLocalPosition(p);
        },
        to, d);
}
Tween& MoveLocalZ(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.localPosition().z; },
        [&r](const float& z) {
            Vec3 p = r.localPosition();
            p.z = z;
            r.SetLocalPosition(p);
        },
        to, d);
}

// Works in world space through position(), where MoveLocal uses the position relative to the
// parent.
Tween& Move(RectTransform& r, Vec3 to, float d) {
    return Value<Vec3>(
        r, [&r] { return r.position(); }, [&r](const Vec3& v) { r.SetPosition(v); }, to, d);
}
Tween& MoveX(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.position().x; },
        [&r](const float& x) {
            // Only world x is driven; y and z are written back as they are at this step.
            Vec3 p = r.position();
            p.x = x;
            r.SetPosition(p);
        },
        to, d);
}
Tween& MoveY(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.position().y; },
        [&r](const float& y) {
            Vec3 p = r.position();
            p.y = y;
            r.SetPosition(p);
        },
        to, d);
}

Tween& MoveAnchored(RectTransform& r, Vec2 to, float d) {
    return Value<Vec2>(
        r, [&r] { return r.anchoredPosition(); }, [&r](const Vec2& v) { r.SetAnchoredPosition(v); }, to, d);
}
Tween& MoveAnchoredX(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.anchoredPosition().x; },
        [&r](const float& x) {
            // The other coordinate is read again here too, so an X and a Y tween can run together
            // with their own easings and durations.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        },
        to, d);
}
Tween& MoveAnchoredY(RectTransform& r, float to, float d) {
    return Value<float>(
        r, [&r] { return r.anchoredPosition().y; },
        [&r](const float& y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        },
        to, d);
}

Tween& Scale(RectTransform& r, Vec3 to, float d) {
    return Value<Vec3>(
        r, [&r] { return r.localScale(); }, [&r](const Vec3& v) { r.SetLocalScale(v); }, to, d);
}
Tween& Scale(RectTransform& r, float to, float d) {
    // Starts from the full current scale, so axes that begin unequal still end at the same value.
    return Scale(r, Vec3{to, to, to}, d);
}

Tween& RotateTo(RectTransform& r, Vec3 to, float d) {
    // The short way is worked out from the angles the tween starts at (after its delay): the getter runs
    // once, at that moment.
    struct Turn {
        Vec3 from;
        Vec3 delta;
    };
    // Shared by both lambdas: the getter fills it in and the setter reads it on later steps. It
    // lives as long as the tween holds them.
    auto turn = std::make_shared<Turn>();
    auto& t = To<float>(
        [&r, turn, to] {
            turn->from = r.localEulerAngles();
            turn->delta = {ShortTurn(turn->from.x, to.x), ShortTurn(turn->from.y, to.y),
                           ShortTurn(turn->from.z, to.z)};
            // The tween itself only runs from 0 to 1; the setter turns that progress into angles.
            return 0.0f;
        },
        [&r, turn, to](const float& f) { r.SetLocalEulerAngles(f >= 1 ? to : turn->from + turn->delta * f); },
        1.0f, d);
    // Turning from 350 to 10 has a delta of 20 and would end at 370; the setter writes the
    // requested 10 once f reaches 1.
    return Bind(t, r);
}

Tween& RotateBy(RectTransform& r, Vec3 by, float d) {
    auto& t = To<Vec3>([&r] { return r.localEulerAngles(); },
                       [&r](const Vec3& v) { r.SetLocalEulerAngles(v); }, by, d);
    // Makes the value an offset from the starting angles. ShortTurn is not applied, so a turn of
    // 720 stays two full turns. SetRelative is not part of Tween, so it is called while t still
    // has its concrete type.
    t.SetRelative();
    return Bind(t, r);
}

Tween& JumpLocal(RectTransform& r, Vec3 to, float power, int count, float d) {
    // A jump is not a plain value tween, so it is built here and handed to the manager directly.
    auto& t = TweenManager::Instance().Add(
        std::make_unique<JumpTween>([&r] { return r.localPosition(); },
                                    [&r](const Vec3& v) { r.SetLocalPosition(v); }, to, power, count, d));
    return Bind(t, r);
}
Tween& Jump(RectTransform& r, Vec3 to, float power, int count, float d) {
    auto& t = TweenManager::Instance().Add(std::make_unique<JumpTween>(
        [&r] { return r.position(); }, [&r](const Vec3& v) { r.SetPosition(v); }, to, power, count, d));
    return Bind(t, r);
}

Tween& Path(RectTransform& r, std::vector<Vec3> waypoints, float d, PathType type) {
    // The waypoints leave out the start: PathTween reads it through the getter when it begins,
    // after any delay.
    auto& t = TweenManager::Instance().Add(
        std::make_unique<PathTween>([&r] { return r.position(); }, [&r](const Vec3& v) { r.SetPosition(v); },
                                    std::move(waypoints), d, type));
    return Bind(t, r);
}
Tween& PathLocal(RectTransform& r, std::vector<Vec3> waypoints, float d, PathType type) {
    auto& t = TweenManager::Instance().Add(std::make_unique<PathTween>(
        [&r] { return r.localPosition(); }, [&r](const Vec3& v) { r.SetLocalPosition(v); },
        std::move(waypoints), d, type));
    return Bind(t, r);
}

Tween& Fade(Graphic& g, float alpha, float d) {
    return Value<float>(
        g, [&g] { return g.color.a; }, [&g](const float& a) { g.color.a = a; }, alpha, d);
}
Tween& ColorTo(Graphic& g, Color to, float d) {
    // Writes alpha along with the colour. If a Fade runs on the same graphic, whichever of the two
    // is stepped later in the frame decides the alpha.
    return Value<Color>(
        g, [&g] { return g.color; }, [&g](const Color& c) { g.color = c; }, to, d);
}
Tween& Fill(Image& image, float amount, float d) {
    return Value<float>(
        image, [&image] { return image.fillAmount(); }, [&image](const float& f) { image.SetFillAmount(f); },
        amount, d);
}

Tween& Fade(CanvasGroup& group, float alpha, float d) {
    // Changes only the group's own alpha; the colours of the graphics below are not written.
    return Value<float>(
        group, [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, alpha, d);
}

}  // namespace platform::Tweens
