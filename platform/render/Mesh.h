#pragma once
// The triangles one widget draws, in its layout rectangle's local space, with one texture.
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class Texture;

struct UiVertex {
    Vec2 pos;
    Vec2 uv;
    Color color;
};

struct Mesh {
    Texture* texture = nullptr;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        texture = nullptr;
        vertices.clear();
        indices.clear();
    }
    // Corners lower left, upper left, upper right, lower right; uv from (u0, v0) top-left to (u1, v1).
    void AddQuad(Rect r, float u0, float v0, float u1, float v1, Color c) {
        const int b = static_cast<int>(vertices.size());
        vertices.push_back({{r.x, r.y}, {u0, v1}, c});
        vertices.push_back({{r.x, r.yMax()}, {u0, v0}, c});
        vertices.push_back({{r.xMax(), r.yMax()}, {u1, v0}, c});
        vertices.push_back({{r.xMax(), r.y}, {u1, v1}, c});
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    void AddTriangle(UiVertex a, UiVertex b, UiVertex c) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

}  // namespace platform
