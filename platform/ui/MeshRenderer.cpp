/*
 * Connects figure parts to the texture they draw from. A part looks up the nearest renderer at or
 * above its object each time its mesh is built, so it holds no texture of its own, while the
 * renderer remembers the last texture seen to report a replacement.
 */
#include "platform/ui/MeshRenderer.h"

#include "platform/res/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace platform {

Texture* MeshRenderer::mainTexture() const {
    return materials.empty() ? nullptr : materials.front().mainTexture.get();
}

std::shared_ptr<Texture> MeshRenderer::LoadTexture(std::string_view path) {
    if (!Resources::Resolve(path)) return nullptr;
    auto sprite = Sprite::Load(path);
    return sprite ? sprite->texture() : nullptr;
}

MeshRenderer* MeshRenderer::Above(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* renderer = o->GetComponent<MeshRenderer>()) return renderer;
    return nullptr;
}

// Asking uses up the answer: a second call with the same texture returns false. Only the pointer
// is compared.
bool MeshRenderer::DrawFieldsChanged() {
    // The material list is a plain field: a texture put in it is seen here.
    const Texture* now = mainTexture();
    const bool changed = now != seen_;
    seen_ = now;
    return changed;
}

void MeshPart::PopulateMesh(Mesh& mesh) {
    const MeshRenderer* renderer = MeshRenderer::Above(gameObject());
    Texture* texture = renderer ? renderer->mainTexture() : nullptr;
    const Rect r = rectTransform().rect();
    if (!texture || r.w <= 0 || r.h <= 0) return;
    mesh.texture = texture;
    mesh.AddQuad(r, region.x, region.y, region.xMax(), region.yMax(), color);
}

}  // namespace platform
