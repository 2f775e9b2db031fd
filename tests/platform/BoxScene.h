#pragma once
// Plain coloured boxes on a 200 x 100 offscreen screen, and its pixels read back, for drawing tests.
#include <SDL.h>

#include <cstdint>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace boxscene {

// A box with its lower left corner at pos in its parent's lower left corner.
inline platform::Image* Box(platform::SceneObject* parent, platform::Vec2 pos, platform::Vec2 size,
                            platform::Color c) {
    auto* o = parent->AddChild("Box");
    auto* img = o->AddComponent<platform::Image>();
    img->color = c;
    auto& rt = platform::RectTransform::Of(*o);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return img;
}

// Pixel (RGB) at layout point (x, y) of a 100 pixel high screen, y up.
inline uint32_t At(platform::Renderer& renderer, int x, int y) {
    SDL_Surface* s = renderer.ReadPixels();
    const uint32_t p = static_cast<uint32_t*>(s->pixels)[(99 - y) * (s->pitch / 4) + x];
    SDL_FreeSurface(s);
    return p & 0xffffffu;
}

}  // namespace boxscene
