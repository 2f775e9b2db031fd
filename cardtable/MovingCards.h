#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;
class Stack;

// The cards the player has picked up: the pressed card and every card above it in its pile.
class MovingCards {
public:
    MovingCards() = default;
    MovingCards(platform::SceneObject* holder, platform::SceneObject* upLimit,
                platform::SceneObject* downLimit);

    void Add(Card* card, platform::Vec2 start);
    void Add(Card* card) { Add(card, {0, 0}); }
    bool MoveStarted() const { return moveStarted; }
    void SetMoveStarted(bool started);
    void Move(platform::Vec2 delta);
    // The player's move: the move routine plus the -5 on a tableau drop, the turn of the newly exposed
    // tableau card and the landing effect on a foundation.
    void MoveToDestination(Stack* destination, bool animate);
    void ReturnToOldPosition();
    void Reset();

    bool IsEmpty() const { return cardList.empty(); }
    bool HasCards() const { return !cardList.empty(); }
    int GetSize() const { return static_cast<int>(cardList.size()); }
    bool HasSingleCard() const { return cardList.size() < 2; }
    Card* First() const { return cardList.empty() ? nullptr : cardList.front(); }
    const std::vector<Card*>& Cards() const { return cardList; }
    float GetMovingCardShadowHeight() const;
    platform::Vec3 GetFirsetCardPos() const;
    platform::Vec3 GetFirsetCardOldPos() const;
    float GetPositionY(float y, int index) const { return y - spacing * index; }

private:
    std::vector<Card*> cardList;
    bool moveStarted = false;
    platform::Vec2 screenPosition{};
    platform::Vec2 localPosition{};
    float spacing = 0;
    platform::SceneObject* cardsGo = nullptr;
    platform::SceneObject* upLimtTrans = nullptr;
    platform::SceneObject* downLimitTrans = nullptr;
};

}  // namespace Tervalo
