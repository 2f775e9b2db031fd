#pragma once
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
class RectTransform;
}  // namespace platform

namespace Tervalo {

// The soft shadow under dragged cards: its root follows the first card, and the picture slides right and
// down as the cards leave their place, up to `offset`, reached after `maxDis` world units.
class GameCardDragShadow {
public:
    explicit GameCardDragShadow(platform::SceneObject* parent);

    void InitRootSize(platform::Vec2 cardSize);
    void SetShadowSize(platform::Vec2 cardSize);
    void ActiveShadow(platform::Vec3 pos, float width, float height);
    void Move(platform::Vec3 cardPos, float dis);
    bool HasActive() const;
    void SetShadowActive(bool active);

    platform::RectTransform* shadowRtrans = nullptr;
    platform::RectTransform* shadowRoot = nullptr;
    bool isInitRootSize = false;
    platform::Vec2 offset{32, -32};
    float maxDis = 0.32f;
    platform::Vec2 vvv2{};
};

}  // namespace Tervalo
