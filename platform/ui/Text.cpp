/*
 * Lays out rich text, rasterises it into a texture and draws that as a single quad placed by the
 * alignment. PopulateMesh keeps the texture under a key of its inputs and rasterises again when
 * the key changes. The measuring methods lay the text out afresh at scale 1, in layout units, and
 * leave the texture alone.
 */
#include "platform/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {
// Shared by all Text objects and raised on each rasterising, so a steady count shows that the kept
// textures are being reused.
uint64_t g_rasters = 0;
// Anchors are taken as numbered row by row, three to a row: 5 gives column 2 here and row 1 in
// VerticalOf.
HAlign HorizontalOf(TextAnchor a) {
    return static_cast<HAlign>(static_cast<int>(a) % 3);
}
int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower
}  // namespace

uint64_t Text::rasterCount() {
    return g_rasters;
}

float Text::PixelScale() const {
    // Screen pixels per layout unit along the widget's x axis, so text is rasterised at the size it shows.
    Canvas* c = canvas();
    const Camera* cam = c ? c->camera() : nullptr;
    auto& rt = rectTransform();
    const Vec2 a = RectTransformUtility::WorldToScreenPoint(cam, rt.TransformPoint({0, 0, 0}));
    const Vec2 b = RectTransformUtility::WorldToScreenPoint(cam, rt.TransformPoint({100, 0, 0}));
    // The distance works for a rotated widget too: 150 pixels between the points give a scale of
    // 1.5.
    const float s = (b - a).Length() / 100.0f;
    // PopulateMesh divides by the scale, so a collapsed widget gets 1 instead of nearly zero.
    return s > 1e-3f ? s : 1.0f;
}

TextLayoutParams Text::Params(float scale, bool wrap) const {
    TextLayoutParams p;
    // Font size 14 at scale 1.5 gives 21 pixels; the floor of 1 keeps tiny text from reaching
    // zero.
    p.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    p.style = fontStyle;
    p.lineSpacing = lineSpacing;
    if (wrap && horizontalOverflow == Overflow::Wrap) p.maxWidth = rectTransform().rect().w * scale;
    return p;
}

float Text::preferredWidth() {
    const auto chars = ParseRichText(text_, color, richText);
    const auto l = LayoutText(chars, Params(1.0f, false));
    return l.width;
}

// Lines wrap at the rectangle's present width, so set the width before asking for the height.
float Text::preferredHeight() {
    const auto chars = ParseRichText(text_, color, richText);
    const auto l = LayoutText(chars, Params(1.0f, true));
    return l.height;
}

std::vector<Text::LineInfo> Text::LayoutLines() {
    const auto chars = ParseRichText(text_, color, richText);
    const auto l = LayoutText(chars, Params(1.0f, true));
    std::vector<LineInfo> out;
    for (auto& line : l.lines) out.push_back({line.startOffset, l.lineHeight});
    return out;
}

int Text::missingGlyphs() {
    const auto chars = ParseRichText(text_, color, richText);
    return LayoutText(chars, Params(1.0f, false)).missingGlyphs;
}

void Text::PopulateMesh(Mesh& mesh) {
    if (text_.empty()) return;
    const float scale = PixelScale();
    const TextLayoutParams p = Params(scale, true);
    // Untagged text is rasterised in white and coloured when drawn, so a colour change costs no rasterising.
    if (taggedFor_ != text_ || taggedRich_ != richText) {
        // Just the tagged_ flag is wanted here, so the parsed characters are dropped.
        ParseRichText(text_, Color::White(), richText, &tagged_);
        taggedFor_ = text_;
        taggedRich_ = richText;
    }
    const bool tagged = tagged_;
    // Tagged text carries its colours in the pixels, so its base colour belongs in the key.
    // Untagged text puts white there, and its key is unaffected by color.
    const Color base = tagged ? color : Color::White();
    Key k{text_,
          p.pixelSize,
          static_cast<int>(fontStyle),
          static_cast<int>(HorizontalOf(alignment)),
          p.maxWidth,
          lineSpacing,
          richText,
          base.r,
          base.g,
          base.b};
    // A missing texture counts as a miss too, so a failed rasterising is tried again on the next
    // call.
    if (!(k == key_) || !texture_) {
        const auto chars = ParseRichText(text_, base, richText);
        // Lines break in layout units, as LayoutLines reports them, whatever the size on screen.
        layout_ = LayoutText(chars, Params(1.0f, true));
        if (p.pixelSize != Params(1.0f, true).pixelSize) layout_ = ScaleLayout(chars, layout_, p);
        SDL_Surface* s = RasteriseText(chars, layout_, p, HorizontalOf(alignment));
        texture_ = s ? std::make_shared<Texture>(s) : nullptr;
        key_ = std::move(k);
        ++g_rasters;
    }
    if (!texture_) return;
    const Rect r = rectTransform().rect();
    // Back from pixels to layout units: 300 pixels at scale 1.5 are 200 units.
    const float w = static_cast<float>(texture_->width()) / scale;
    const float h = static_cast<float>(texture_->height()) / scale;
    const HAlign ha = HorizontalOf(alignment);
    const int va = VerticalOf(alignment);
    float x = ha == HAlign::Left ? r.x : (ha == HAlign::Center ? r.x + (r.w - w) * 0.5f : r.xMax() - w);
    // y grows upwards, so upper alignment hangs the quad from yMax.
    float y = va == 0 ? r.yMax() - h : (va == 1 ? r.y + (r.h - h) * 0.5f : r.y);
    // Whole screen pixels keep glyphs sharp when the widget is not rotated.
    x = std::round(x * scale) / scale;
    // At scale 2, a y of 10.3 becomes 20.6 pixels, rounds to 21 and ends at 10.5.
    y = std::round(y * scale) / scale;
    // The mesh gets a bare pointer while texture_ keeps ownership, so the texture must outlive the
    // mesh's use of it.
    mesh.texture = texture_.get();
    mesh.AddQuad({x, y, w, h}, 0, 0, 1, 1, tagged ? Color{1, 1, 1, color.a} : color);
}

}  // namespace platform
