#pragma once
// A root of drawing: scales its layout rectangle to the screen from a reference resolution, matching the
// width, the height or a blend of both, or expanding so the whole reference area stays in view, and draws
// its subtree in child order. Canvases draw by sort order.
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
// Expand: the smaller of the width and height ratios, so the canvas is at least the reference size on both
// sides and nothing laid out for the reference area falls off the screen.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    std::string TypeName() const override { return "Canvas"; }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Used by the camera modes; the main camera when empty.
    Camera* worldCamera = nullptr;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    // Scale with the screen size (a root canvas in a screen-space mode).
    bool scaleWithScreen = true;
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // With MatchWidthOrHeight: 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    // Without scaling to the screen: screen pixels per layout unit.
    float constantScale = 1.0f;

    // The camera drawing this canvas: nullptr for an overlay.
    Camera* camera() const;
    // Screen pixels per layout unit.
    float scaleFactor() const;
    // Recomputes the root rectangle from the screen (cheap; run before drawing and input routing).
    void UpdateLayout();
    // The canvas that draws an object: its nearest ancestor canvas that is a root of drawing.
    static Canvas* Of(const SceneObject& object);
    // Active root canvases in drawing order: camera and world canvases, then overlays; within each by sort
    // order, then creation order.
    static std::vector<Canvas*> Roots();
    static void UpdateAll();
    bool isRootCanvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale_ = 1.0f;
    uint64_t serial_ = 0;
};

}  // namespace platform
