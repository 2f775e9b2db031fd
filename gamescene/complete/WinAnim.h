#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/json/Json.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;

// An effect of card copies over the table after a won deal. Copies come from the scene's pools and go
// back to them, so a running effect makes no new objects; they are never one of the table's 52.
class WinAnim {
public:
    static constexpr const char* kCardTemplate = "Prefabs/Card";
    static constexpr const char* kExplosionTemplate = "Prefabs/CardExplosion";

    explicit WinAnim(platform::SceneObject* parent);
    virtual ~WinAnim() = default;
    virtual void StartAnim() = 0;

    std::function<void()> animComplete;
    platform::Handle<platform::SceneObject> parentTrans;
    std::shared_ptr<const platform::Json> cardGo;

    // "CardPool" and "CardExplosionPool": items are made under the parent of the latest effect.
    static platform::ObjectPool<Card>& CardPool();
    static platform::ObjectPool<platform::SceneObject>& CardExplosionPool();

    // The ids of each non-empty foundation pile's cards, bottom to top, piles in the rule set's order.
    static std::vector<std::vector<int>> FoundationCardIds();
    // True when a card of the lists is still shown on the table.
    static bool AnyShown(const std::vector<std::vector<int>>& ids);

    // A part of the scene's win set-up, on the table root or beside it on the table's canvas (a button under
    // the root would lose its presses to the table's controller); empty, with a warning, when missing.
    static platform::Handle<platform::SceneObject> ScenePart(platform::SceneObject& root, const char* name);
    static void SetShown(const platform::Handle<platform::SceneObject>& part, bool shown);

protected:
    // A face-up copy of the table card where the card lies, with its scale.
    Card* MakeCopy(const Card& tableCard) const;
};

}  // namespace Tervalo
