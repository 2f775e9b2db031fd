#include "cardtable/HintCards.h"

#include "cardtable/Card.h"
#include "cardtable/Stack.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Tervalo {

namespace {
std::vector<int> Ids(const std::vector<Card*>& cards) {
    std::vector<int> ids;
    for (const Card* c : cards) ids.push_back(c->Id);
    return ids;
}
}  // namespace

HintCards* HintCards::Create(platform::SceneObject* parent) {
    return parent->AddChild("HintCards")->AddComponent<HintCards>();
}

void HintCards::Auto(const std::vector<Card*>& cards, std::function<void()> callback) {
    kind = Kind::AutoCards;
    cardIds = Ids(cards);
    StartRoutine(Show(AUTO_TIME, std::move(callback), true));
}

void HintCards::Auto(Stack* destinationStack, std::function<void()> callback) {
    kind = Kind::AutoStack;
    destinationId = destinationStack ? destinationStack->Id() : -1;
    StartRoutine(Show(AUTO_TIME, std::move(callback), true));
}

void HintCards::MoveCards(const std::vector<Card*>& cards, Stack* destinationStack,
                          std::function<void()> callback, bool isDelete, float y) {
    kind = Kind::MoveCards;
    cardIds = Ids(cards);
    destinationId = destinationStack ? destinationStack->Id() : -1;
    addY = y;
    StartRoutine(Show(FLIGHT_WAIT + FLIGHT_TIME + FLIGHT_AFTER, std::move(callback), isDelete));
}

void HintCards::MainStack(Stack* destinationStack, std::function<void()> callback) {
    kind = Kind::MainStack;
    destinationId = destinationStack ? destinationStack->Id() : -1;
    StartRoutine(Show(MAIN_STACK_TIME, std::move(callback), true));
}

platform::Routine HintCards::Show(double seconds, std::function<void()> callback, bool destroy) {
    co_await platform::WaitSeconds{seconds};
    finished = true;
    if (destroy) hidden = true;
    if (callback) callback();
    if (destroy) platform::World::Instance().Destroy(&gameObject());
}

}  // namespace Tervalo
