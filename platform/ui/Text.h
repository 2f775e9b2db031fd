#pragma once
// A text widget: font size, style, colour, alignment inside its rectangle, wrapping at the rectangle's
// width, <color=#rrggbb> tags. It is rasterised again only when what it shows changes.
#include <memory>
#include <string>
#include <vector>

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };

    std::string TypeName() const override { return "Text"; }

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        if (t != text_) DrawState::Changed();
        text_ = std::move(t);
    }
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Overflow horizontalOverflow = Overflow::Wrap;
    float lineSpacing = 1.0f;
    bool richText = true;

    // Layout units, as if unbounded.
    float preferredWidth();
    float preferredHeight();

    struct LineInfo {
        uint32_t startCharIdx;  // byte offset of the line's first character in text()
        float height;           // layout units
    };
    // Lays the text out now at the widget's width and gives its lines.
    std::vector<LineInfo> LayoutLines();
    // Characters no font of the chain has (drawn as the primary font's missing-glyph box).
    int missingGlyphs();

    void PopulateMesh(Mesh& mesh) override;
    // How many times any text widget was rasterised (for tests of the cache).
    static uint64_t rasterCount();

protected:
    void GetDrawFields(DrawFields& out) const override {
        out = {static_cast<float>(fontSize),
               static_cast<float>(fontStyle),
               static_cast<float>(alignment),
               static_cast<float>(horizontalOverflow),
               lineSpacing,
               richText ? 1.0f : 0.0f};
    }

private:
    float PixelScale() const;
    TextLayoutParams Params(float pixelScale, bool wrap) const;
    std::string text_;
    // Cache of the last rasterisation.
    struct Key {
        std::string text;
        int pixelSize = 0;
        int style = 0;
        int align = 0;
        float maxWidth = 0;
        float lineSpacing = 0;
        bool rich = false;
        float r = 0, g = 0, b = 0;
        bool operator==(const Key&) const = default;
    };
    Key key_;
    // Whether the text carries colour tags, for the text it was worked out for.
    std::string taggedFor_;
    bool taggedRich_ = true;
    bool tagged_ = false;
    std::shared_ptr<Texture> texture_;
    TextLayoutResult layout_;
};

}  // namespace platform
