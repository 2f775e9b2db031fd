#pragma once
// One frame's triangles in screen pixels (origin upper left, as SDL draws), batched by texture and clip.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class Canvas;
class Texture;

struct FrameVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
    bool operator==(const FrameVertex&) const = default;
};

struct FrameBatch {
    Texture* texture = nullptr;
    uint64_t serial = 0;
    bool clipped = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    int firstIndex = 0;
    int count = 0;
    bool operator==(const FrameBatch& o) const {
        return serial == o.serial && clipped == o.clipped && clipX == o.clipX && clipY == o.clipY &&
               clipW == o.clipW && clipH == o.clipH && firstIndex == o.firstIndex && count == o.count;
    }
};

class FrameList {
public:
    void Clear();
    // Screen size the frame was built for (drawing flips y with it).
    void Begin(int width, int height, Color clear);
    // Adds a mesh whose vertices are in the local space of a rectangle with the given local-to-screen
    // mapping.
    void Add(const Mesh& mesh, const class Matrix4& localToWorld, const Canvas& canvas, float alpha,
             const std::optional<Rect>& clip);
    // Adds a mesh already in screen pixels with y down (immediate-mode drawing).
    void AddScreen(const Mesh& mesh);
    // Builds the frame of every active root canvas.
    void BuildCanvases();
    bool operator==(const FrameList& o) const;

    std::vector<FrameVertex> vertices;
    std::vector<int> indices;
    std::vector<FrameBatch> batches;
    int width = 0, height = 0;
    Color clear;

private:
    void Push(Texture* tex, bool clipped, int cx, int cy, int cw, int ch, size_t firstVertex,
              const Mesh& mesh);
};

}  // namespace platform
