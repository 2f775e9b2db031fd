/*
 * Turns anchors, pivot, offsets and size into rectangles, and those into matrices and world
 * points. Sizes flow down from the parent's rectangle, and a matrix is built by walking up the
 * parents. Both results are cached against the global change count, so setters have to go through
 * Assign for later reads to be fresh. A parent without a RectTransform ends the chain, and the
 * object then behaves as a root with an empty parent rectangle.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace platform {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    auto* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::offsetMin() const {
    return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchored_.x + sizeDelta_.x * (1 - pivot_.x), anchored_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and keeps the upper-right one. The difference is taken before either
// field changes, as the offset depends on both. With size 100, pivot 0.5 and position 0, moving
// the offset from -50 to -30 gives size 80 and position 10, so the far edge stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    Assign(sizeDelta_, sizeDelta_ - d);
    Assign(anchored_, anchored_ + Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    Assign(sizeDelta_, sizeDelta_ + d);
    Assign(anchored_, anchored_ + Vec2{d.x * pivot_.x, d.y * pivot_.y});
}

void RectTransform::FillParent() {
    Assign(anchorMin_, Vec2{0, 0});
    Assign(anchorMax_, Vec2{1, 1});
    Assign(anchored_, Vec2{});
    Assign(sizeDelta_, Vec2{});
}

// Takes off the part the anchors already span: a parent 400 wide with anchors 0 to 1 and a wanted
// width of 300 gives a delta of -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    Vec2 d = sizeDelta_;
    if (axis == 0) {
        d.x = size - pr.w * (anchorMax_.x - anchorMin_.x);
    } else {
        d.y = size - pr.h * (anchorMax_.y - anchorMin_.y);
    }
    Assign(sizeDelta_, d);
}

Rect RectTransform::rect() const {
    if (rectAt_ != DrawState::serial()) {
        rect_ = ComputeRect();
        rectAt_ = DrawState::serial();
    }
    return rect_;
}

// The origin lies at the pivot: a width of 200 with pivot 0.25 runs from x = -50 to 150.
Rect RectTransform::ComputeRect() const {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    const float w = pr.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The point in the parent's space from which the anchored position counts: the pivot's fraction of
// the way across the anchor span, or the anchor itself when both anchors coincide.
Vec2 RectTransform::anchorReference() const {
    Rect pr = parentRect() ? parentRect()->rect() : Rect{};
    const Vec2 lo{pr.x + pr.w * anchorMin_.x, pr.y + pr.h * anchorMin_.y};
    const Vec2 hi{pr.x + pr.w * anchorMax_.x, pr.y + pr.h * anchorMax_.y};
    return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = anchorReference() + anchored_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Assign(anchored_, p.xy() - anchorReference());
    Assign(z_, p.z);
}

Vec3 RectTransform::eulerAngles() const {
    Vec3 e = euler_;
    for (auto* p = parentRect(); p; p = p->parentRect()) e += p->euler_;
    return e;
}

// Undoes the summing in eulerAngles, so the parent's angles come off before storing.
void RectTransform::SetEulerAngles(Vec3 e) {
    Vec3 parent{};
    if (auto* p = parentRect()) parent = p->eulerAngles();
    Assign(euler_, e - parent);
}

Vec3 RectTransform::lossyScale() const {
    Vec3 s = scale_;
    for (auto* p = parentRect(); p; p = p->parentRect())
        s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
    return s;
}

Matrix4 RectTransform::localMatrix() const {
    return Matrix4::TRS(localPosition(), euler_, scale_);
}

Matrix4 RectTransform::localToWorldMatrix() const {
    if (matrixAt_ != DrawState::serial()) {
        matrix_ = ComputeLocalToWorld();
        matrixAt_ = DrawState::serial();
    }
    return matrix_;
}

Matrix4 RectTransform::ComputeLocalToWorld() const {
    Matrix4 m = localMatrix();
    // Each parent multiplies from the left, so the innermost transform acts on a point first.
    for (auto* p = parentRect(); p; p = p->parentRect()) m = p->localMatrix() * m;
    return m;
}

Vec3 RectTransform::position() const {
    return localToWorldMatrix().Translation();
}

void RectTransform::SetPosition(Vec3 world) {
    auto* p = parentRect();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec3 local;
    // If the parent's transform cannot be inverted, the position stays as it was.
    if (p->InverseTransformPoint(world, local)) SetLocalPosition(local);
}

bool RectTransform::InverseTransformPoint(Vec3 world, Vec3& local) const {
    const Matrix4 m = localToWorldMatrix();
    Matrix4 inv;
    if (m.Inverse(inv)) {
        local = inv.MultiplyPoint(world);
        return true;
    }
    // A flat scale (z = 0) still maps the rectangle's plane: solve within the x and y axes.
    const Vec3 o = m.Translation();
    const Vec3 ax = m.MultiplyVector({1, 0, 0});
    const Vec3 ay = m.MultiplyVector({0, 1, 0});
    const Vec3 d = world - o;
    auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const float a = dot(ax, ax), b = dot(ax, ay), c = dot(ay, ay);
    // Solves d = x * ax + y * ay by dotting both sides with each axis. For ax = (2, 0, 0), ay =
    // (0, 1, 0) and d = (4, 3, 0) the determinant is 4 and the result (2, 3). It reaches zero when
    // an axis has no length or both are parallel, and then local is left unwritten.
    const float det = a * c - b * b;
    if (std::fabs(det) < 1e-12f) return false;
    const float px = dot(d, ax), py = dot(d, ay);
    local = {(c * px - b * py) / det, (a * py - b * px) / det, 0};
    return true;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Matrix4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec3, 4> c;
    GetWorldCorners(c.data());
    return c;
}

Rect RectTransform::worldRect() const {
    // A rotation can put any corner at an extreme, so all four are compared: a 100 by 20 rectangle
    // turned a quarter gives bounds of 20 by 100.
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
