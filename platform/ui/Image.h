#pragma once
// A sprite (or a plain colour when it has none) stretched over its layout rectangle: whole, nine-sliced by
// the sprite's borders, or partly filled.
#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string TypeName() const override { return "Image"; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        if (s != sprite_) DrawState::Changed();
        sprite_ = std::move(s);
    }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Sizes the rectangle to the sprite's size in layout units.
    void SetNativeSize();
    void PopulateMesh(Mesh& mesh) override;

protected:
    void GetDrawFields(DrawFields& out) const override {
        out = {static_cast<float>(type), static_cast<float>(fillMethod), static_cast<float>(fillOrigin),
               fillClockwise ? 1.0f : 0.0f, preserveAspect ? 1.0f : 0.0f};
    }

private:
    void Sliced(Mesh& mesh, Rect r, float tw, float th);
    void Filled(Mesh& mesh, Rect r, Rect uv);
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace platform
