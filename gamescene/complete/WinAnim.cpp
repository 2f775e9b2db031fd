/*
 * Holds what the win effects share: pools of card and explosion objects, the copying of a table
 * card, and lookups of foundation cards and scene parts. Both pools are static, so they outlive
 * any single effect, and their factories ask for the container only when an item is made. The
 * constructor sets that container; MakeCopy then takes a pooled card and dresses it as the table
 * card.
 */
#include "gamescene/complete/WinAnim.h"

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/QVLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

// Where the pools make their items: the container of the effect last built.
platform::Handle<platform::SceneObject>& PoolParent() {
    static platform::Handle<platform::SceneObject> parent;
    return parent;
}

// The handle reads as null once the container is gone; new items then go under a fresh object in
// the world.
platform::SceneObject* MakeParent() {
    if (auto* parent = PoolParent().get()) return parent;
    return platform::World::Instance().CreateObject("WinAnimPool");
}

}  // namespace

WinAnim::WinAnim(platform::SceneObject* parent)
    : parentTrans(parent ? parent->handle() : platform::Handle<platform::SceneObject>{}),
      cardGo(platform::Template::Load(kCardTemplate)) {
    // A null parent leaves the container of an earlier effect in use.
    if (parent) PoolParent() = parent->handle();
}

platform::ObjectPool<Card>& WinAnim::CardPool() {
    static platform::ObjectPool<Card> pool([] { return Card::Create(MakeParent()); });
    return pool;
}

platform::ObjectPool<platform::SceneObject>& WinAnim::CardExplosionPool() {
    static platform::ObjectPool<platform::SceneObject> pool([] {
        platform::SceneObject* parent = MakeParent();
        if (auto* object = platform::Template::Instantiate(kExplosionTemplate, parent)) return object;
        return parent->AddChild("CardExplosion");
    });
    return pool;
}

std::vector<std::vector<int>> WinAnim::FoundationCardIds() {
    std::vector<std::vector<int>> lists;
    if (!ShareData::currentGame) return lists;
    for (int id : ShareData::currentGame->GetFoundationStackIDs()) {
        const Stack* stack = ShareData::StackAt(id);
        if (!stack) continue;
        std::vector<int> ids;
        for (const Card* card : stack->GetAllCards())
            if (card) ids.push_back(card->Id);
        // Empty piles add no list, so an index in the result need not match the pile's place:
        // piles of 3, 0 and 2 cards give two lists.
        if (!ids.empty()) lists.push_back(std::move(ids));
    }
    return lists;
}

bool WinAnim::AnyShown(const std::vector<std::vector<int>>& ids) {
    for (const auto& list : ids)
        for (int id : list)
            if (const Card* card = ShareData::CardAt(id); card && card->IsShown()) return true;
    return false;
}

platform::Handle<platform::SceneObject> WinAnim::ScenePart(platform::SceneObject& root, const char* name) {
    if (auto* part = root.Find(name)) return part->handle();
    if (auto* canvas = root.parent())
        if (auto* part = canvas->Find(name)) return part->handle();
    QVSdk::QVLog::Warning(std::string("win animation: no ") + name + " on the table");
    return {};
}

void WinAnim::SetShown(const platform::Handle<platform::SceneObject>& part, bool shown) {
    if (auto* o = part.get()) o->SetActive(shown);
}

Card* WinAnim::MakeCopy(const Card& tableCard) const {
    Card* copy = CardPool().Get();
    // A pooled copy may still hang under an earlier effect's container, so it moves to this one
    // before it is placed.
    if (auto* parent = parentTrans.get(); parent && copy->gameObject().parent() != parent)
        copy->gameObject().SetParent(parent);
    // Everything an earlier run may have changed is set again: face, place, scale and turn.
    // Showing the copy is left to the effect, as WaterWaveAnim does when it starts.
    copy->Set(tableCard.Id, tableCard.Rank, tableCard.Color, tableCard.Style);
    copy->FlipUp(false);
    platform::Vec3 at = tableCard.GetHintPosition();
    at.z = 1;
    copy->SetPosition(at);
    copy->Rect().SetLocalScale(tableCard.Rect().localScale());
    copy->Rect().SetLocalEulerAngles({0, 0, 0});
    return copy;
}

}  // namespace Tervalo
