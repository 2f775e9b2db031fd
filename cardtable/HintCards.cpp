/*
 * Draws one hint: a frame around cards or a pile, or ghost copies that fly to a destination.
 * Create() builds the object, then one of Auto(), MoveCards() or MainStack() places it and starts
 * a timed routine. Both routines finish in End(), which runs the callback and, if asked, destroys
 * the object.
 */
#include "cardtable/HintCards.h"

#include "cardtable/Card.h"
#include "cardtable/Stack.h"
#include "foundation/TemplateRefs.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

std::vector<int> Ids(const std::vector<Card*>& cards) {
    std::vector<int> ids;
    for (const Card* c : cards) ids.push_back(c->Id);
    return ids;
}

// Callers divide by this, so a scale of zero or less counts as 1.
float CardScale() {
    return Card::scale > 0 ? Card::scale : 1.0f;
}

// The front card's pile speaks for the whole list, so the cards should come from one pile.
float PileSpacing(const std::vector<Card*>& cards) {
    return !cards.empty() && cards.front()->stack ? cards.front()->stack->GetSpacing() : 0.0f;
}

}  // namespace

void HintCards::RegisterTemplateType() {
    // Create() calls this every time; the lookup keeps the type from being registered twice.
    if (platform::ComponentRegistry::Find("HintCards")) return;
    platform::ComponentRegistry::Register<HintCards>(
        "HintCards", [](HintCards& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("cardsTrans", c.cardsTrans);
            f.Comp("hintTrans", c.hintTrans);
            f.Comp("hintImage", c.hintImage);
        });
}

HintCards* HintCards::Create(platform::SceneObject* parent, platform::Vec3 position) {
    if (!parent) return nullptr;
    RegisterTemplateType();
    platform::SceneObject* object = platform::Template::Instantiate(kTemplate, parent);
    HintCards* hint = object ? object->GetComponent<HintCards>() : nullptr;
    // When the template gives no HintCards, a bare object takes its place. Its template fields are
    // not filled in, which is why the methods below test cardsTrans, hintTrans and hintImage
    // before use.
    if (!hint) {
        if (object) platform::World::Instance().Destroy(object);
        hint = parent->AddChild("HintCards")->AddComponent<HintCards>();
    }
    hint->Rect().SetLocalPosition(position);
    hint->Rect().SetLocalScale({1, 1, 1});
    return hint;
}

platform::RectTransform& HintCards::Rect() const {
    return platform::RectTransform::Of(gameObject());
}

float HintCards::TemplateFrameHeight() {
    // A negative value means not read yet. FrameAround() overwrites the frame's size, so the
    // template height must be kept from the first read, or the frame would grow with every call.
    if (frameHeight_ < 0) frameHeight_ = hintTrans ? hintTrans->sizeDelta().y : 0.0f;
    return frameHeight_;
}

void HintCards::Hide() {
    hidden = true;
    if (cardsTrans) cardsTrans->gameObject().SetActive(false);
    if (hintTrans) hintTrans->gameObject().SetActive(false);
}

// The object itself is scaled by s, so the spacing is divided by s to come out right on the table.
// With s 0.5, spacing 30 and 3 cards, b is 120: the frame is the template height plus 140 and its
// centre sits at y -59. A single card gives b = 0.
void HintCards::FrameAround(int n, float spacing, platform::Vec3 at) {
    const float s = CardScale();
    const float b = n > 0 ? spacing / s * static_cast<float>(n - 1) : 0.0f;
    if (hintTrans) {
        const float h = TemplateFrameHeight();
        hintTrans->SetSizeDelta({hintTrans->sizeDelta().x, h + b + 20});
        hintTrans->SetLocalPosition({0, (2 - b) / 2, 1});
    }
    Rect().SetLocalScale({s, s, 1});
    Rect().SetLocalPosition(at);
}

void HintCards::StartBlinking() {
    if (!hintImage) return;
    auto& tween =
        platform::Tweens::ColorTo(*hintImage, platform::Color{1, 1, 1, 0}, static_cast<float>(BLINK_TIME));
    tween.SetLoops(-1, platform::LoopType::Restart);
    // End() needs the id to kill the tween.
    blink_ = tween.id();
}

void HintCards::Auto(const std::vector<Card*>& cards, std::function<void()> callback) {
    kind = Kind::AutoCards;
    cardIds = Ids(cards);
    if (!cards.empty())
        FrameAround(static_cast<int>(cards.size()), PileSpacing(cards), cards.front()->GetHintPosition());
    StartBlinking();
    StartRoutine(Show(AUTO_TIME, std::move(callback), true));
}

void HintCards::Auto(Stack* destinationStack, std::function<void()> callback) {
    kind = Kind::AutoStack;
    destinationId = destinationStack ? destinationStack->Id() : -1;
    if (destinationStack) FrameAround(1, 0, destinationStack->GetHintCardPosition());
    StartBlinking();
    StartRoutine(Show(AUTO_TIME, std::move(callback), true));
}

// The ghosts are children of this object, so moving it in Flight() carries the whole run. The
// originals are only read and stay where they are.
void HintCards::MoveCards(const std::vector<Card*>& cards, Stack* destinationStack,
                          std::function<void()> callback, bool isDelete, float y) {
    kind = Kind::MoveCards;
    cardIds = Ids(cards);
    destinationId = destinationStack ? destinationStack->Id() : -1;
    addY = y;
    const float s = CardScale();
    platform::SceneObject* container = cardsTrans ? &cardsTrans->gameObject() : &gameObject();
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card* original = cards[i];
        Card* copy = Card::Create(container);
        copy->Set(original->Id, original->Rank, original->Color, original->Style);
        copy->FlipUp(false);
        // Ghosts are pictures only: presses go through them to the table.
        std::vector<platform::Image*> pictures;
        copy->gameObject().GetComponentsInChildren<platform::Image>(pictures, true);
        for (auto* p : pictures) p->raycastTarget = false;
        const float spacing = original->stack ? original->stack->GetSpacing() : 0.0f;
        // With s 0.5 and spacing 30 the third ghost sits at -120, which the object's scale turns
        // into 60 on the table, the same distance as between the real cards.
        copy->SetPosition({0, -spacing / s * static_cast<float>(i), 0});
        ghosts.push_back(copy);
    }
    if (!cards.empty())
        FrameAround(static_cast<int>(cards.size()), PileSpacing(cards), cards.front()->GetHintPosition());
    // This must come after FrameAround(), which sets the position read here when there is no
    // destination; the ghost then stays in place apart from the y offset.
    platform::Vec3 target =
        destinationStack ? destinationStack->GetHintCardPosition() : Rect().localPosition();
    target.y += y;
    StartRoutine(Flight(target, std::move(callback), isDelete));
}

void HintCards::MainStack(Stack* destinationStack, std::function<void()> callback) {
    kind = Kind::MainStack;
    destinationId = destinationStack ? destinationStack->Id() : -1;
    if (destinationStack) FrameAround(1, 0, destinationStack->GetHintCardPosition());
    StartRoutine(Show(MAIN_STACK_TIME, std::move(callback), true));
}

// Target and callback are taken by value because the routine goes on after the caller has
// returned; references could be dangling by the first resume.
platform::Routine HintCards::Flight(platform::Vec3 target, std::function<void()> callback, bool isDelete) {
    co_await platform::WaitSeconds{FLIGHT_WAIT};
    platform::Tweens::MoveLocal(Rect(), target, static_cast<float>(FLIGHT_TIME));
    // The move runs on its own, so the routine waits the same time for it to arrive, then holds
    // the ghost there for FLIGHT_AFTER.
    co_await platform::WaitSeconds{FLIGHT_TIME};
    co_await platform::WaitSeconds{FLIGHT_AFTER};
    if (!isDelete) {
        // The ghost stays on the table, half transparent, until the hint parent is cleared.
        if (auto* picture = gameObject().GetComponentInChildren<platform::Image>())
            picture->color = platform::Color{1, 1, 1, 0.5f};
    }
    End(isDelete, callback);
}

platform::Routine HintCards::Show(double seconds, std::function<void()> callback, bool destroy) {
    co_await platform::WaitSeconds{seconds};
    End(destroy, callback);
}

// The order matters: a hint to be destroyed is hidden before the callback, so it does not show
// beside whatever the callback puts up, and Destroy() comes last because the callback runs first.
// With destroy false the object stays, with its blinking stopped.
void HintCards::End(bool destroy, const std::function<void()>& callback) {
    finished = true;
    if (destroy) Hide();
    if (blink_) platform::TweenManager::Instance().Kill(blink_, false);
    // Zero means that no blink is running.
    blink_ = 0;
    if (callback) callback();
    if (destroy) platform::World::Instance().Destroy(&gameObject());
}

}  // namespace Tervalo
