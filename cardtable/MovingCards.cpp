/*
 * Carries the run of cards the player drags, from the press to the drop. Add collects the run,
 * SetMoveStarted hangs it under the holder object, Move shifts that holder with the pointer, and
 * MoveToDestination, ReturnToOldPosition or Reset empties the list. The pointer is kept in screen
 * units and converted to root canvas coordinates at every change.
 */
#include "cardtable/MovingCards.h"

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameScore.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/KlondikeRules.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

namespace Tervalo {

MovingCards::MovingCards(platform::SceneObject* holder, platform::SceneObject* upLimit,
                         platform::SceneObject* downLimit)
    : cardsGo(holder), upLimtTrans(upLimit), downLimitTrans(downLimit) {}

namespace {

// A screen point in the local coordinates of the game's root canvas (the object tagged "GameRoot").
platform::Vec2 ToGameRoot(platform::Vec2 screen) {
    auto* root = platform::World::Instance().FindWithTag("GameRoot");
    // Without a root, or when the conversion fails, callers get the screen point back unchanged.
    if (!root) return screen;
    platform::Vec2 local;
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            platform::RectTransform::Of(*root), screen, platform::Camera::main(), local))
        return screen;
    return local;
}

bool PortraitScreen() {
    const auto o = platform::Screen::orientation();
    return o == platform::ScreenOrientation::Portrait || o == platform::ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

// Appends to the list without clearing it, so an earlier run must have been ended first. A card in
// no pile still sets the start position but adds nothing.
void MovingCards::Add(Card* card, platform::Vec2 start) {
    screenPosition = start;
    localPosition = ToGameRoot(start);
    Stack* pile = card->stack;
    if (!pile) return;
    spacing = pile->GetSpacing();
    // Takes the pressed card and those after it: in a pile of 7, index 4 picks up 4, 5 and 6. A
    // negative index picks up nothing.
    for (int i = pile->GetIndexOfCard(card); i >= 0 && i < pile->GetSize(); ++i) {
        Card* c = pile->GetCard(i);
        c->SaveOldPosition();
        cardList.push_back(c);
    }
}

void MovingCards::SetMoveStarted(bool started) {
    moveStarted = started;
    if (!started || !cardsGo) return;
    platform::RectTransform::Of(*cardsGo).SetLocalPosition({localPosition.x, localPosition.y, 0});
    for (size_t i = 0; i < cardList.size(); ++i) {
        cardList[i]->SetParent(cardsGo, true);
        // Offsets are relative to the holder, so moving the holder moves the whole run. With a
        // spacing of 30 the cards sit at 0, -30 and -60.
        cardList[i]->SetPosition({0, -spacing * static_cast<float>(i), 0});
    }
}

void MovingCards::Move(platform::Vec2 delta) {
    // The pointer position adds up unclamped and only the holder is limited below, so the run does
    // not drift from the pointer after a pull past a mark.
    screenPosition += delta;
    localPosition = ToGameRoot(screenPosition);
    if (!cardsGo) return;
    auto& holder = platform::RectTransform::Of(*cardsGo);
    platform::Vec3 p{localPosition.x, localPosition.y, 0};
    // In portrait the run stays between the two limit marks; x follows the pointer.
    if (PortraitScreen()) {
        // With the upper mark at 400, a y of 450 is held at 400 while 380 passes unchanged. Holder
        // and marks are compared by local position, so they need a common space.
        if (upLimtTrans && p.y > platform::RectTransform::Of(*upLimtTrans).localPosition().y) {
            p.y = platform::RectTransform::Of(*upLimtTrans).localPosition().y;
        } else if (downLimitTrans && p.y < platform::RectTransform::Of(*downLimitTrans).localPosition().y) {
            p.y = platform::RectTransform::Of(*downLimitTrans).localPosition().y;
        }
    }
    holder.SetLocalPosition(p);
}

void MovingCards::MoveToDestination(Stack* destination, bool animate) {
    if (cardList.empty() || !destination) return;
    // Read before the move, which takes the cards out of this pile.
    Stack* origin = cardList.front()->stack;
    // Option 0 records the move as a player action of its own, so it can be undone.
    ShareData::MoveToStack(cardList, destination, 0, animate, ShareData::AnimMoveCard);
    const int destId = destination->Id();
    if (destination->GetStackType() == Stack::Type::Foundation) destination->PlayOnSiteAnimation(1, 0.2);
    if (rules::IsTableau(destId)) {
        platform::HostLog::Log("==MoveToDestination==id===" + std::to_string(destId));
        if (ShareData::gameScore) ShareData::gameScore->AddScore(rules::kTableauDropScore);
    }
    const int lastTableau =
        ShareData::currentGame ? ShareData::currentGame->GetLastTableauId() : rules::kLastTableau;
    // Runs after the move, when the card that lay under the run has become the pile's top. An
    // emptied pile, or one with an id above the last tableau, turns nothing.
    if (origin && !origin->IsEmpty() && origin->Id() <= lastTableau && !origin->GetTopCard()->isUp)
        origin->GetTopCard()->FlipWithAnim();
    cardList.clear();
}

void MovingCards::ReturnToOldPosition() {
    for (Card* c : cardList) c->ReturnToOldPosition();
    cardList.clear();
    if (cardsGo) platform::RectTransform::Of(*cardsGo).SetLocalPosition({0, 0, 0});
}

// Forgets the run without sending its cards back; ReturnToOldPosition does that, but leaves the
// started flag as it is.
void MovingCards::Reset() {
    moveStarted = false;
    cardList.clear();
    if (cardsGo) platform::RectTransform::Of(*cardsGo).SetLocalPosition({0, 0, 0});
}

// One full card plus one spacing for each further card: three cards at a spacing of 30 give the
// card height plus 60. An empty list still gives one card height.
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
