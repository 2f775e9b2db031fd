#include "cardtable/MovingCards.h"

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameScore.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

MovingCards::MovingCards(platform::SceneObject* holder, platform::SceneObject* upLimit,
                         platform::SceneObject* downLimit)
    : cardsGo(holder), upLimtTrans(upLimit), downLimitTrans(downLimit) {}

void MovingCards::Add(Card* card, platform::Vec2 start) {
    screenPosition = start;
    localPosition = start;
    Stack* pile = card->stack;
    if (!pile) return;
    spacing = pile->GetSpacing();
    for (int i = pile->GetIndexOfCard(card); i >= 0 && i < pile->GetSize(); ++i) {
        Card* c = pile->GetCard(i);
        c->SaveOldPosition();
        cardList.push_back(c);
    }
}

void MovingCards::SetMoveStarted(bool started) {
    moveStarted = started;
    if (!started || !cardsGo) return;
    for (size_t i = 0; i < cardList.size(); ++i) {
        cardList[i]->SetParent(cardsGo, true);
        cardList[i]->SetPosition({0, -spacing * static_cast<float>(i), 0});
    }
}

void MovingCards::Move(platform::Vec2 delta) {
    screenPosition += delta;
    localPosition = screenPosition;
}

void MovingCards::MoveToDestination(Stack* destination, bool animate) {
    if (cardList.empty() || !destination) return;
    Stack* origin = cardList.front()->stack;
    ShareData::MoveToStack(cardList, destination, 0, animate, ShareData::AnimMoveCard);
    const int destId = destination->Id();
    if (destId >= 0 && destId <= 6) {
        platform::HostLog::Log("==MoveToDestination==id===" + std::to_string(destId));
        if (ShareData::gameScore) ShareData::gameScore->AddScore(-5);
    }
    const int lastTableau = ShareData::currentGame ? ShareData::currentGame->GetLastTableauId() : 6;
    if (origin && !origin->IsEmpty() && origin->Id() <= lastTableau && !origin->GetTopCard()->isUp)
        origin->GetTopCard()->FlipWithAnim();
    cardList.clear();
}

void MovingCards::ReturnToOldPosition() {
    for (Card* c : cardList) c->ReturnToOldPosition();
    cardList.clear();
}

void MovingCards::Reset() {
    moveStarted = false;
    cardList.clear();
}

float MovingCards::GetMovingCardShadowHeight() const {
    float h = static_cast<float>(Card::height);
    for (size_t i = 1; i < cardList.size(); ++i)
        if (cardList[i]->stack) h += cardList[i]->stack->GetSpacing();
    return h;
}

platform::Vec3 MovingCards::GetFirsetCardPos() const {
    return cardList.empty() ? platform::Vec3{} : cardList.front()->WorldPosition();
}

platform::Vec3 MovingCards::GetFirsetCardOldPos() const {
    return cardList.empty() ? platform::Vec3{} : cardList.front()->GetOldPos();
}

}  // namespace Tervalo
