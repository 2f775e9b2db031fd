#pragma once
// A picture: a rectangle of a texture with a pivot, nine-slice borders and a pixels-per-unit density.
// Single sprites load from a PNG resource (with an optional "<path>.json" sidecar), cached by path.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace platform {

class Texture;

// Nine-slice borders in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
public:
    // pixelRect: x, y from the top-left of the texture, in pixels.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot,
           float pixelsPerUnit, SpriteBorder border = {});

    // The sprite at a resource path, or nullptr with a warning; cached by path.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect pixelRect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    const SpriteBorder& border() const { return border_; }
    // Size in layout units.
    Vec2 size() const { return {rect_.w / ppu_, rect_.h / ppu_}; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float ppu_;
    SpriteBorder border_;
};

}  // namespace platform
