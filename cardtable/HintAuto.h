#pragma once

namespace Tervalo {

class Card;
class Stack;
class GameController;

// The idle hint: 12 s after the last release on the table (while the setting is on) the card to move, or
// the stock, blinks; the countdown keeps running, so it comes back every 12 s until the next press.
class HintAuto {
public:
    static constexpr float HINT_AUTO_TIMER = 12;

    explicit HintAuto(GameController* controller = nullptr) : gameController(controller) {}

    void Start() {
        isRunning = true;
        timer = HINT_AUTO_TIMER;
    }
    void Stop() { isRunning = false; }
    void Update(float delta);
    void AutoHint();
    void MakeHint(Card* card);
    void MakeHint(Stack* destination);
    // The stock when it holds a card.
    Stack* MainStackHint() const;

    GameController* gameController = nullptr;
    float timer = HINT_AUTO_TIMER;
    bool isRunning = false;
};

}  // namespace Tervalo
