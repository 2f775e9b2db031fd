#pragma once
// Places the active children of its object: in a row, in a column or in a grid, with padding, spacing and
// alignment. Runs every frame after Update, or at once through RebuildImmediate.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace platform {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Rebuild() = 0;
    // Size the children need with the padding (layout units).
    virtual Vec2 preferredSize() = 0;
    void LateUpdate() override { Rebuild(); }
    // Lays out every group below the object (deepest first) now.
    static void RebuildImmediate(SceneObject& root);

protected:
    std::vector<RectTransform*> Children() const;
    // Puts a child at an inset from the parent's left (axis 0) or top (axis 1) edge, with a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);
    float AlignmentOnAxis(int axis) const;
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Set the children's sizes: along the main axis sharing the room when forced to expand; across it the
    // full inner size.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;
    void Rebuild() override;
    Vec2 preferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    std::string TypeName() const override { return "GridLayoutGroup"; }

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Rebuild() override;
    Vec2 preferredSize() override;

private:
    // Columns and rows for n children.
    std::pair<int, int> Grid(int n) const;
};

// Sizes its own rectangle to the preferred size of its layout group (or text) on either axis.
class ContentSizeFitter : public Component {
public:
    std::string TypeName() const override { return "ContentSizeFitter"; }
    bool horizontalFit = false;
    bool verticalFit = false;
    void Fit();
    void LateUpdate() override { Fit(); }
};

}  // namespace platform
