#pragma once
#include <string>

namespace Tervalo {

class Card;
class Stack;

// A card id with a pile id: the tapped card, a hint or double-tap target, a step of automatic play.
class CardAndStack {
public:
    CardAndStack(int cardId, int stackId) : cardId_(cardId), stackId_(stackId) {}
    CardAndStack(const Card& card, const Stack& stack);

    int cardId() const { return cardId_; }
    int stackId() const { return stackId_; }
    Card* GetCard() const;
    Stack* GetStack() const;
    int GetStackId() const { return stackId_; }
    std::string ToString() const;
    bool operator==(const CardAndStack&) const = default;

private:
    int cardId_;
    int stackId_;
};

}  // namespace Tervalo
