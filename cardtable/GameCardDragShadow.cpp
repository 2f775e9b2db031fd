/*
 * Places and sizes the shadow under held cards. ActiveShadow shows it and stores its resting place
 * in vvv2; Move then adds a growing offset to that place, so ActiveShadow has to come first in a
 * drag. If the scene lacks one of the two shadow objects, both do nothing.
 */
#include "cardtable/GameCardDragShadow.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

GameCardDragShadow::GameCardDragShadow(platform::SceneObject* parent) {
    if (!parent) return;
    if (auto* root = parent->Find("ShadowRoot")) shadowRoot = &platform::RectTransform::Of(*root);
    if (auto* picture = parent->Find("ShadowRoot/Shadow"))
        shadowRtrans = &platform::RectTransform::Of(*picture);
    offset = {32, -32};
    maxDis = 0.32f;
}

void GameCardDragShadow::InitRootSize(platform::Vec2 cardSize) {
    if (isInitRootSize || !shadowRoot) return;
    shadowRoot->SetSizeDelta(cardSize);
}

void GameCardDragShadow::SetShadowSize(platform::Vec2 cardSize) {
    if (shadowRtrans) shadowRtrans->SetSizeDelta(cardSize);
}

void GameCardDragShadow::ActiveShadow(platform::Vec3 pos, float width, float height) {
    if (!shadowRoot || !shadowRtrans) return;
    SetShadowActive(true);
    shadowRoot->SetPosition(pos);
    // Covers the held cards with a margin of 5 x scale above the first and below the last.
    shadowRtrans->SetSizeDelta({width, height + 10 * Card::scale});
    // Lines the picture up from the first card's top edge instead of its centre: root height 200
    // and held height 320 give y = -60.
    const float y = (shadowRoot->sizeDelta().y - height) / 2;
    shadowRtrans->SetLocalPosition({0, y, 0});
    vvv2 = {0, y};
}

void GameCardDragShadow::Move(platform::Vec3 cardPos, float dis) {
    if (!shadowRoot || !shadowRtrans) return;
    shadowRoot->SetPosition(cardPos);
    // The share of the full offset, capped at 1. With maxDis 0.32, a distance of 0.16 gives 0.5
    // and shifts the picture by (16, -16). A maxDis of 0 would divide by zero, so it means the
    // full offset at once.
    const float t = maxDis > 0 ? std::min(dis / maxDis, 1.0f) : 1.0f;
    const platform::Vec2 p = vvv2 + offset * t;
    shadowRtrans->SetLocalPosition({p.x, p.y, 0});
}

bool GameCardDragShadow::HasActive() const {
    return shadowRoot && shadowRoot->gameObject().activeSelf();
}

void GameCardDragShadow::SetShadowActive(bool active) {
    if (shadowRoot) shadowRoot->gameObject().SetActive(active);
}

}  // namespace Tervalo
