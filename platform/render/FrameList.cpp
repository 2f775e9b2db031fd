/*
 * Gathers what one frame draws into a shared vertex list, an index list and batches, each batch
 * being a run of indices with one texture and one clip rectangle. Begin must come first, because
 * Add uses the frame height to turn y upside down. BuildCanvases walks the root canvases and sends
 * the meshes of enabled graphics to Add, while AddScreen takes meshes already in frame pixels.
 * Both append their vertices and then call Push, which adds the indices.
 */
#include "platform/render/FrameList.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Matrix4.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiWalk.h"

namespace platform {
namespace {
// Clamps before scaling, so that a value beyond 0 to 1 does not wrap in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void FrameList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void FrameList::Begin(int w, int h, Color c) {
    Clear();
    width = w;
    height = h;
    clear = c;
}

void FrameList::Push(Texture* tex, bool clipped, int cx, int cy, int cw, int ch, size_t firstVertex,
                     const Mesh& mesh) {
    const uint64_t serial = tex ? tex->serial() : 0;
    // Only the last batch can be extended, since joining an earlier one would change the drawing
    // order. The clip numbers are compared only when both are clipped.
    const bool same = !batches.empty() && batches.back().serial == serial &&
                      batches.back().clipped == clipped &&
                      (!clipped || (batches.back().clipX == cx && batches.back().clipY == cy &&
                                    batches.back().clipW == cw && batches.back().clipH == ch));
    if (!same) {
        FrameBatch b;
        b.texture = tex;
        b.serial = serial;
        b.clipped = clipped;
        b.clipX = cx;
        b.clipY = cy;
        b.clipW = cw;
        b.clipH = ch;
        b.firstIndex = static_cast<int>(indices.size());
        batches.push_back(b);
    }
    // Mesh indices count from the mesh's own first vertex: with 8 vertices already in the list, 0,
    // 1, 2 become 8, 9, 10.
    for (int i : mesh.indices) indices.push_back(static_cast<int>(firstVertex) + i);
    batches.back().count += static_cast<int>(mesh.indices.size());
}

void FrameList::Add(const Mesh& mesh, const Matrix4& toWorld, const Canvas& canvas, float alpha,
                    const std::optional<Rect>& clip) {
    if (mesh.indices.empty()) return;
    const Camera* cam = canvas.camera();
    const size_t first = vertices.size();
    for (const auto& v : mesh.vertices) {
        const Vec2 s =
            RectTransformUtility::WorldToScreenPoint(cam, toWorld.MultiplyPoint({v.pos.x, v.pos.y, 0}));
        vertices.push_back({s.x, static_cast<float>(height) - s.y, Channel(v.color.r), Channel(v.color.g),
                            Channel(v.color.b), Channel(v.color.a * alpha), v.uv.x, v.uv.y});
    }
    int cx = 0, cy = 0, cw = 0, ch = 0;
    if (clip) {
        // Screen pixels with y down, rounded outwards to whole pixels.
        cx = static_cast<int>(std::floor(clip->x));
        cw = static_cast<int>(std::ceil(clip->xMax())) - cx;
        // Flipping y makes yMax the top edge. With height 100 and a clip from 10.5 to 30.5, the
        // top is floor(69.5) = 69 and the bottom ceil(89.5) = 90, so ch is 21.
        cy = static_cast<int>(std::floor(static_cast<float>(height) - clip->yMax()));
        ch = static_cast<int>(std::ceil(static_cast<float>(height) - clip->y)) - cy;
    }
    Push(mesh.texture, clip.has_value(), cx, cy, cw, ch, first, mesh);
}

void FrameList::AddScreen(const Mesh& mesh) {
    if (mesh.indices.empty()) return;
    const size_t first = vertices.size();
    for (const auto& v : mesh.vertices)
        vertices.push_back({v.pos.x, v.pos.y, Channel(v.color.r), Channel(v.color.g), Channel(v.color.b),
                            Channel(v.color.a), v.uv.x, v.uv.y});
    Push(mesh.texture, false, 0, 0, 0, 0, first, mesh);
}

void FrameList::BuildCanvases() {
    Mesh mesh;
    for (Canvas* canvas : Canvas::Roots()) {
        canvas->UpdateLayout();
        WalkCanvas(*canvas, [&](SceneObject& o, const UiState& s) {
            // Fully transparent or clipped-away objects are skipped before their meshes are built.
            if (s.alpha <= 0) return;
            if (s.clip && (s.clip->w <= 0 || s.clip->h <= 0)) return;
            for (auto& c : o.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->enabled()) continue;
                mesh.Clear();
                g->PopulateMesh(mesh);
                if (mesh.indices.empty()) continue;
                Add(mesh, g->rectTransform().localToWorldMatrix(), *canvas, s.alpha, s.clip);
            }
        });
    }
}

bool FrameList::operator==(const FrameList& o) const {
    // The small fields come first, so a difference there spares comparing the long vertex list.
    return width == o.width && height == o.height && clear == o.clear && batches == o.batches &&
           indices == o.indices && vertices == o.vertices;
}

}  // namespace platform
