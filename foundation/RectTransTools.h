#pragma once
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// Screen points (pixels, origin lower left) against the layout rectangles of the game's root canvas, seen
// through the main camera: following a drag, finding the pile under a dropped card, a touch on the stock.
class RectTransTools {
public:
    // The object tagged "GameRoot", cached; looked up again once the cached one is gone.
    static platform::SceneObject* GetGameRoot();
    static platform::Canvas* GetGameRootCanvas();
    static platform::Camera* GetMainCamera();

    static bool ScreenPointToLocalPoint(const platform::RectTransform& localRectTrans, platform::Vec2 point,
                                        platform::Vec2& localPoint);
    static bool ScreenPointToLocalPointInGameRoot(platform::Vec2 point, platform::Vec2& localPoint);
    // From the screen point of the lower-left world corner, sized to the upper-right corner's.
    static platform::Rect RectTransformToScreenSpace(const platform::RectTransform& transform);
    static bool RectangleContainsScreenPoint(const platform::RectTransform& transform, platform::Vec2 point);
    // An anchored position within `to` for the place of `from`, as a screen-space overlay would see both.
    static platform::Vec2 SwitchToRectTransform(const platform::RectTransform& from,
                                                const platform::RectTransform& to);
    static platform::Vec2 SwitchToGameRootRectTransform(const platform::RectTransform& from);

private:
    static inline platform::Handle<platform::SceneObject> gameRoot;
    static inline platform::Handle<platform::Camera> mainCamera;
};

}  // namespace Tervalo
