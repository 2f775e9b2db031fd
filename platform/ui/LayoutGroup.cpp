/*
 * Places the children of layout groups and fits rectangles to their content. Groups list their
 * eligible children, work out sizes from the rectangles as they stand, and write each child
 * through one helper that pins it to the parent's left and top edges. Fitters go the other way:
 * they ask a group or a text for its preferred size and resize their own object. Sizes therefore
 * have to settle from the leaves upwards, which is the order the immediate rebuild follows. A
 * settled layout writes equal values again, which RectTransform ignores, so repeating it counts no
 * change.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
void RebuildTree(SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    // Children go first because a parent group measures them by their current size. On the object
    // itself the fitters then run before the groups, so that a group aligns its children within
    // the already fitted rectangle.
    for (size_t i = 0; i < o.childCount(); ++i) RebuildTree(*o.child(i));
    for (auto* f : o.GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->Fit();
    for (auto* g : o.GetComponents<LayoutGroup>())
        if (g->enabled()) g->Rebuild();
}
}  // namespace

void LayoutGroup::RebuildImmediate(SceneObject& root) {
    RebuildTree(root);
}

// Children that are switched off, being destroyed or without a RectTransform take no slot and no
// spacing.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (auto& c : gameObject().children())
        if (c->activeSelf() && !c->isDestroying())
            if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// Both anchors collapse onto one edge, so the size delta becomes the size itself, and the other
// axis keeps its values. With inset 10, size 100 and pivot 0.5 the x position is 60. On the y
// axis, which grows upwards, the same input gives -60 from the top edge.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
    Vec2 aMin = child.anchorMin(), aMax = child.anchorMax(), pos = child.anchoredPosition(),
         sd = child.sizeDelta();
    const Vec2 pivot = child.pivot();
    if (axis == 0) {
        aMin.x = aMax.x = 0;
        sd.x = size;
        pos.x = inset + size * pivot.x;
    } else {
        aMin.y = aMax.y = 1;
        sd.y = size;
        pos.y = -(inset + size * (1 - pivot.y));
    }
    child.SetAnchors(aMin, aMax);
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(pos);
}

// Reads the anchor as a 3 by 3 table numbered row by row and returns the share of free room to
// leave before the content: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f
                     : static_cast<float>(a / 3) * 0.5f;  // 0 top, 1 bottom
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() {
    const int main = vertical_ ? 1 : 0;
    float along = 0, across = 0;
    auto kids = Children();
    for (auto* c : kids) {
        const Vec2 s = c->size();
        along += main == 0 ? s.x : s.y;
        across = std::max(across, main == 0 ? s.y : s.x);
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
    const float padH = padding.left + padding.right, padV = padding.top + padding.bottom;
    return main == 0 ? Vec2{along + padH, across + padV} : Vec2{across + padH, along + padV};
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    auto kids = Children();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const Rect r = RectTransform::Of(gameObject()).rect();
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const float innerMain =
        main == 0 ? r.w - padding.left - padding.right : r.h - padding.top - padding.bottom;
    const float innerCross =
        cross == 0 ? r.w - padding.left - padding.right : r.h - padding.top - padding.bottom;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const float startMain = main == 0 ? padding.left : padding.top;
    const float startCross = cross == 0 ? padding.left : padding.top;
    const size_t n = kids.size();
    std::vector<float> sizes(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 s = kids[i]->size();
        sizes[i] = main == 0 ? s.x : s.y;
        total += sizes[i];
    }
    const float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0;
    // Equal shares need both flags; control alone leaves the sizes as they are. An inner length of
    // 320 with three children and spacing 10 gives (320 - 20) / 3 = 100 each. The total then uses
    // up all the room, so alignment has nothing left to shift.
    if (controlMain && expandMain && n > 0) {
        const float each = (innerMain - gaps) / static_cast<float>(n);
        std::fill(sizes.begin(), sizes.end(), std::max(0.0f, each));
        total = each * static_cast<float>(n);
    }
    // Children that overflow start at the leading padding whatever the alignment, because the free
    // room is never taken below zero.
    float pos = startMain + std::max(0.0f, innerMain - total - gaps) * AlignmentOnAxis(main);
    for (size_t i = 0; i < n; ++i) {
        SetChildAlongAxis(*kids[i], main, pos, sizes[i]);
        pos += sizes[i] + spacing;
        // The size across is read before the anchors on that axis collapse, since a stretched
        // child's size comes partly from its anchor span.
        const Vec2 s = kids[i]->size();
        const float crossSize = controlCross ? innerCross : (cross == 0 ? s.x : s.y);
        SetChildAlongAxis(*kids[i], cross, startCross + (innerCross - crossSize) * AlignmentOnAxis(cross),
                          crossSize);
    }
}

// Rows or columns are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. A fixed count
// below 1 is treated as 1, which keeps the division valid.
std::pair<int, int> GridLayoutGroup::Grid(int n) const {
    if (n <= 0) return {0, 0};
    const int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {k, (n + k - 1) / k};
    if (constraint == Constraint::FixedRowCount) return {(n + k - 1) / k, k};
    const Rect r = RectTransform::Of(gameObject()).rect();
    // One spacing is added to the width because the last column has none after it: (320 + 10) /
    // (100 + 10) = 3 columns. The small tolerance keeps a column that fits exactly from being lost
    // to rounding, also after a fitter has set just that width.
    const float inner = r.w - padding.left - padding.right;
    int cols = cellSize.x + spacing.x > 0
                   ? static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x)))
                   : 1;
    cols = std::clamp(cols, 1, n);
    return {cols, (n + cols - 1) / cols};
}

// An empty grid has no columns or rows, and the lower bound of zero gaps leaves it the padding
// alone.
Vec2 GridLayoutGroup::preferredSize() {
    auto [cols, rows] = Grid(static_cast<int>(Children().size()));
    const float w =
        static_cast<float>(cols) * cellSize.x + static_cast<float>(std::max(0, cols - 1)) * spacing.x;
    const float h =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Rebuild() {
    auto kids = Children();
    const int n = static_cast<int>(kids.size());
    auto [cols, rows] = Grid(n);
    if (n == 0) return;
    const Rect r = RectTransform::Of(gameObject()).rect();
    const float usedW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float x0 = padding.left + (r.w - padding.left - padding.right - usedW) * AlignmentOnAxis(0);
    const float y0 = padding.top + (r.h - padding.top - padding.bottom - usedH) * AlignmentOnAxis(1);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Filling along the vertical axis runs down a column before starting the next: with 3
        // rows, child 4 lands in column 1, row 1.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirroring uses the full grid, so an incomplete last line still begins at the start
        // corner's side.
        if (right) col = cols - 1 - col;
        if (bottom) row = rows - 1 - row;
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 0,
                          x0 + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 1,
                          y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

void ContentSizeFitter::Fit() {
    auto& rt = RectTransform::Of(gameObject());
    Vec2 want = rt.size();
    // A layout group takes precedence over a text on the same object; with neither, the rectangle
    // stays untouched.
    if (auto* g = gameObject().GetComponent<LayoutGroup>()) {
        want = g->preferredSize();
    } else if (auto* t = gameObject().GetComponent<Text>()) {
        want = {t->preferredWidth(), t->preferredHeight()};
    } else {
        return;
    }
    if (horizontalFit) rt.SetSizeWithCurrentAnchors(0, want.x);
    if (verticalFit) rt.SetSizeWithCurrentAnchors(1, want.y);
}

}  // namespace platform
