/*
 * Puts a temporary glow picture on a foundation pile, runs a growing and a fading tween on it side
 * by side, and destroys it when the fade completes.
 */
#include "cardtable/FoundationLanding.h"

#include <string>

#include "cardtable/Card.h"
#include "cardtable/Stack.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

void FoundationLanding::Play(Stack& foundation) {
    const Card* top = foundation.GetTopCard();
    // An empty foundation has no top card to give a suit, so it uses the picture of suit 1.
    const int suit = top ? top->Color : 1;
    auto* object = foundation.gameObject().AddChild(kObjectName);
    auto& rect = platform::RectTransform::Of(*object);
    rect.SetSizeDelta({160, 160});
    rect.SetLocalScale({0.6f, 0.6f, 1});
    auto* image = object->AddComponent<platform::Image>();
    image->SetSprite(
        SpriteAtlasTools::GetSprite("SpriteAtlas/Table", "Stack-Landing-" + std::to_string(suit)));
    // Keeps the glow from catching touches meant for the pile below.
    image->raycastTarget = false;
    platform::Tweens::Scale(rect, 1.2f, kDuration);
    // The pile may be destroyed during the fade and take the glow with it; the handle then gives
    // null and nothing is destroyed twice.
    platform::Tweens::Fade(*image, 0, kDuration).OnComplete([h = object->handle()] {
        if (auto* o = h.get()) platform::World::Instance().Destroy(o);
    });
}

}  // namespace Tervalo
