/*
 * Builds an image's mesh from its rectangle and sprite: a plain quad, a nine-part frame with fixed
 * borders, or a partly filled shape. PopulateMesh picks the texture, fits the rectangle and
 * converts the sprite's pixels to texture coordinates, then hands over to Sliced or Filled where
 * needed. Rectangles have y up while texture v runs down, so every branch flips v.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace platform {

void Image::SetFillAmount(float f) {
    const float clamped = std::clamp(f, 0.0f, 1.0f);
    // Compared after clamping: setting 1.5 on a full image reports no change.
    if (clamped != fillAmount_) DrawState::Changed();
    fillAmount_ = clamped;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    auto& rt = rectTransform();
    // With both anchors at one point, the size delta is the size itself and no longer depends on
    // the parent.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(sprite_->size());
}

void Image::PopulateMesh(Mesh& mesh) {
    Rect r = rectTransform().rect();
    if (r.w <= 0 || r.h <= 0) return;
    // Without a sprite texture the white one is used, which leaves a rectangle in the plain
    // colour.
    Texture* tex = sprite_ && sprite_->texture() ? sprite_->texture().get() : Texture::White().get();
    mesh.texture = tex;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    Rect px = sprite_ ? sprite_->pixelRect() : Rect{0, 0, tw, th};
    if (preserveAspect && sprite_ && px.h > 0 && r.h > 0) {
        const float a = px.w / px.h;
        // Shrinks the longer side and centres the result: a square sprite in a 200x100 rectangle
        // becomes 100x100, moved right by 50.
        if (r.w / r.h > a) {
            const float w = r.h * a;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            const float h = r.w / a;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    const Rect uv{px.x / tw, px.y / th, px.w / tw, px.h / th};
    // Sliced reads sprite_ unchecked, so it relies on this test. A sliced image without borders
    // and a filled one at 1 both end as the plain quad.
    if (type == Type::Sliced && sprite_ && sprite_->border().any()) {
        Sliced(mesh, r, tw, th);
    } else if (type == Type::Filled && fillAmount_ < 1.0f) {
        Filled(mesh, r, uv);
    } else {
        mesh.AddQuad(r, uv.x, uv.y, uv.xMax(), uv.yMax(), color);
    }
}

void Image::Sliced(Mesh& mesh, Rect r, float tw, float th) {
    const Rect px = sprite_->pixelRect();
    const SpriteBorder& b = sprite_->border();
    const float ppu = sprite_->pixelsPerUnit();
    // Borders in layout units, shrunk together when the rectangle is smaller than both borders.
    float l = b.left / ppu, rr = b.right / ppu, bt = b.bottom / ppu, tp = b.top / ppu;
    if (l + rr > r.w && l + rr > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5; the middle column is
        // then empty and skipped below.
        const float k = r.w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (bt + tp > r.h && bt + tp > 0) {
        const float k = r.h / (bt + tp);
        bt *= k;
        tp *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + bt, r.yMax() - tp, r.yMax()};
    // Texture v runs downwards: the bottom border is at the frame's lower edge.
    const float us[4] = {px.x / tw, (px.x + b.left) / tw, (px.xMax() - b.right) / tw, px.xMax() / tw};
    // Uses the unshrunk borders, so a shrunk corner still shows its whole piece of the sprite,
    // squeezed.
    const float vs[4] = {px.yMax() / th, (px.yMax() - b.bottom) / th, (px.y + b.top) / th, px.y / th};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            mesh.AddQuad(cell, us[i], vs[j + 1], us[i + 1], vs[j], color);
        }
}

void Image::Filled(Mesh& mesh, Rect r, Rect uv) {
    const float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same share, so the image is uncovered rather than
        // squeezed: 0.25 of a 200-wide image is a 50-wide quad showing a quarter of the sprite.
        const float w = r.w * f, uw = uv.w * f;
        if (fillOrigin == 1) {
            mesh.AddQuad({r.xMax() - w, r.y, w, r.h}, uv.xMax() - uw, uv.y, uv.xMax(), uv.yMax(), color);
        } else {
            mesh.AddQuad({r.x, r.y, w, r.h}, uv.x, uv.y, uv.x + uw, uv.yMax(), color);
        }
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = r.h * f, vh = uv.h * f;
        // Origin 1 fills from the top, where v is smallest; other values fill from the bottom.
        if (fillOrigin == 1) {
            mesh.AddQuad({r.x, r.yMax() - h, r.w, h}, uv.x, uv.y, uv.xMax(), uv.y + vh, color);
        } else {
            mesh.AddQuad({r.x, r.y, r.w, h}, uv.x, uv.yMax() - vh, uv.xMax(), uv.yMax(), color);
        }
        return;
    }
    // Radial: a fan from the centre, starting at the origin side, sweeping f of a full turn.
    const Vec2 c = r.center();
    auto vertexAt = [&](Vec2 p) {
        const float tx = (p.x - r.x) / r.w, ty = (p.y - r.y) / r.h;
        return UiVertex{p, {uv.x + tx * uv.w, uv.yMax() - ty * uv.h}, color};
    };
    // Point on the rectangle's edge in direction angle (radians, 0 = +x, counter-clockwise).
    auto edgePoint = [&](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        // Distances along the ray to the vertical and horizontal sides; the nearer one is the
        // edge. A ray parallel to a side never meets it, so a huge value replaces the division by
        // almost zero.
        const float sx = std::fabs(dx) > 1e-6f ? (r.w * 0.5f) / std::fabs(dx) : 1e9f;
        const float sy = std::fabs(dy) > 1e-6f ? (r.h * 0.5f) / std::fabs(dy) : 1e9f;
        const float s = std::min(sx, sy);
        return Vec2{c.x + dx * s, c.y + dy * s};
    };
    const float pi = std::numbers::pi_v<float>;
    // Origins 0 to 3 start at the bottom, right, top and left.
    const float start = -pi / 2 + static_cast<float>(fillOrigin) * (pi / 2);
    const float sweep = 2 * pi * f * (fillClockwise ? -1.0f : 1.0f);
    // Cut the sweep at the rectangle's corners: between two cuts the edge is straight, one triangle each.
    std::vector<float> cuts{0.0f};
    const float cornerAngle = std::atan2(r.h, r.w);
    for (float corner : {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2 * pi - cornerAngle}) {
        // The sweep may run below 0 or past a full turn, so each corner is also tried whole turns
        // away. Filling a quarter of a square clockwise from the bottom has start -pi/2 and sweep
        // -pi/2; the corner at 5pi/4, one turn back, is -3pi/4 and gives t = 0.5, hence two
        // triangles.
        for (int turn = -2; turn <= 2; ++turn) {
            const float t = (corner + static_cast<float>(turn) * 2 * pi - start) / sweep;
            if (t > 0 && t < 1) cuts.push_back(t);
        }
    }
    cuts.push_back(1.0f);
    // Corners are found by angle, not by their place in the sweep; unsorted cuts would make
    // overlapping triangles.
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 1; i < cuts.size(); ++i) {
        const Vec2 a = edgePoint(start + sweep * cuts[i - 1]);
        const Vec2 b = edgePoint(start + sweep * cuts[i]);
        mesh.AddTriangle(vertexAt(c), vertexAt(a), vertexAt(b));
    }
}

}  // namespace platform
