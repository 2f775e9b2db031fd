#pragma once
#include <functional>
#include <vector>

namespace Tervalo {

class Card;
class Stack;
class GameController;

// The player's hint: one suggested move shown with ghost cards; when no card can move, the stock if drawing
// can still help (or, in draw one, a two-step move through a foundation card), else the no-more-moves
// dialog. Also the look-ahead through the stock and the waste, and the no-move test built on both.
class Hint {
public:
    static constexpr int MAX_NUMBER_OF_HINTS = 1;

    explicit Hint(GameController* controller = nullptr) : gameController(controller) {
        visited.reserve(MAX_NUMBER_OF_HINTS);
    }

    void Start();
    void Stop() { isRunning = false; }
    bool IsRunning() const { return isRunning; }
    bool StopCondition() const { return counter >= MAX_NUMBER_OF_HINTS; }

    void MoveCard();
    void MakeHint(Card* card, Stack* destination, std::function<void()> callback, bool isDelete, float addY);
    void MakeHint(Stack* destination);

    // The stock when the stock or the waste holds a card.
    Stack* MainStackHint() const;
    // True when drawing can bring a card that fits a pile 0-10 now; in draw one it may find a two-step
    // move instead (oneStack, twoStack, twoHintCard).
    bool HintMainStack();
    bool IsNoMove();
    // The card and every card above it in its pile: what a hint shows moving.
    static std::vector<Card*> RunFrom(Card* card);

    bool isRunning = false;
    int counter = 0;
    bool showedFirstHint = false;
    std::vector<Card*> visited;
    GameController* gameController = nullptr;
    Stack* oneStack = nullptr;
    Stack* twoStack = nullptr;
    Card* twoHintCard = nullptr;

private:
    bool DrawOneLookAhead();
    bool DrawThreeLookAhead() const;
    void FirstStepDone();
    void SecondStepDone();
};

}  // namespace Tervalo
