/*
 * Collects the labels that OnGUI methods ask for and turns them into textured screen quads.
 * RunPass empties the queue, walks the scene so that drawers fill it through Gui::Label, then
 * draws the queue in order. Textures are kept from one pass to the next, so an unchanged label
 * isn't rasterised again.
 */
#include "platform/ui/Gui.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/log/HostLog.h"
#include "platform/render/FrameList.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {
struct Pending {
    Rect area;
    std::string text;
    int size;
    Color color;
    TextAnchor align;
};
using Key = std::tuple<std::string, int, float, float, float, int, int>;
struct State {
    std::vector<Pending> pending;
    std::map<Key, std::shared_ptr<Texture>> cache;
    std::map<Key, std::shared_ptr<Texture>> used;
};
State& S() {
    static State s;
    return s;
}

// An inactive or dying object hides its whole subtree, since the recursion stops there. Loops go
// by index and reread the size, so OnGUI may append components without breaking an iterator.
void CallDrawers(SceneObject& o) {
    if (!o.activeSelf() || o.isDestroying()) return;
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->enabled()) continue;
        if (auto* d = dynamic_cast<GuiDrawer*>(c)) {
            try {
                d->OnGUI();
            } catch (const std::exception& e) {
                // One failing drawer doesn't stop the others, and the labels it queued before
                // throwing are still drawn.
                HostLog::Error(std::string("OnGUI failed: ") + e.what());
            }
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) CallDrawers(*o.child(i));
}
}  // namespace

void Gui::Label(Rect area, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    if (text.empty()) return;
    S().pending.push_back({area, text, fontSize, color, alignment});
}

void Gui::RunPass(FrameList& frame) {
    auto& s = S();
    // Drops labels queued outside a pass as well.
    s.pending.clear();
    for (size_t i = 0; i < World::Instance().roots().size(); ++i) CallDrawers(*World::Instance().roots()[i]);
    // After the swap below, used holds the textures of the pass before; they are released here,
    // one pass late.
    s.used.clear();
    for (const auto& p : s.pending) {
        // Holds the width, which decides wrapping, but not x, y or the height, which only place
        // the quad: a label that moves keeps its texture.
        const Key key{p.text,
                      p.size,
                      p.color.r,
                      p.color.g,
                      p.color.b,
                      static_cast<int>(p.area.w),
                      static_cast<int>(p.align) % 3};
        std::shared_ptr<Texture> tex;
        if (auto it = s.cache.find(key); it != s.cache.end()) {
            tex = it->second;
        } else {
            const auto chars = ParseRichText(p.text, p.color, true);
            TextLayoutParams params;
            params.pixelSize = p.size;
            params.maxWidth = p.area.w;
            const auto layout = LayoutText(chars, params);
            if (SDL_Surface* surf =
                    RasteriseText(chars, layout, params, static_cast<HAlign>(static_cast<int>(p.align) % 3)))
                tex = std::make_shared<Texture>(surf);
        }
        // A null result is stored too, so text that gave no surface isn't tried again while it
        // keeps being requested.
        s.used[key] = tex;
        if (!tex) continue;
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        // Column and row of the anchor, 0 to 2 each, used as half-steps of the free space. Value 5
        // is column 2, row 1: a 60x20 texture in a 200x40 area moves by 140 and 10.
        const int ha = static_cast<int>(p.align) % 3, va = static_cast<int>(p.align) / 3;
        const float x = p.area.x + (p.area.w - w) * 0.5f * static_cast<float>(ha);
        const float y = p.area.y + (p.area.h - h) * 0.5f * static_cast<float>(va);
        Mesh mesh;
        mesh.texture = tex.get();
        // Screen rectangle with y down: AddQuad's "lower" edge is the top here, so swap v.
        mesh.AddQuad({x, y, w, h}, 0, 1, 1, 0, {1, 1, 1, p.color.a});
        frame.AddScreen(mesh);
    }
    // Labels not drawn this pass are dropped from the cache.
    s.cache.swap(s.used);
}

// Both maps hold references, so clearing one alone could keep textures alive.
void Gui::ClearCache() {
    S().cache.clear();
    S().used.clear();
}

}  // namespace platform
