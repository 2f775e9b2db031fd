#pragma once
// The least of a mesh renderer: a figure's materials, of which the parts (MeshPart) under it draw regions
// of the first one's main texture. Code may replace that texture, and the whole figure redraws with it.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/DrawState.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

struct Material {
    std::shared_ptr<Texture> mainTexture;
};

class MeshRenderer : public Component, public DrawState::Watched {
public:
    std::string TypeName() const override { return "MeshRenderer"; }

    std::vector<Material> materials;

    // The first material's main texture, nullptr without one.
    Texture* mainTexture() const;
    // The picture at a resource path as a texture; nullptr, quietly, when there is none.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // The renderer over a part: the object's own, else the nearest above it.
    static MeshRenderer* Above(const SceneObject& object);

    bool DrawFieldsChanged() override;

private:
    const Texture* seen_ = nullptr;
};

// One part of a mesh-rendered figure: a region of its renderer's main texture stretched over its rectangle.
class MeshPart : public Graphic {
public:
    std::string TypeName() const override { return "MeshPart"; }

    // The region as fractions of the texture, x and y from its top-left corner.
    Rect region{0, 0, 1, 1};

    void PopulateMesh(Mesh& mesh) override;

protected:
    void GetDrawFields(DrawFields& out) const override { out = {region.x, region.y, region.w, region.h}; }
};

}  // namespace platform
