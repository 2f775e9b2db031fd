/*
 * Counts down while running and, at zero, asks the controller to blink the run the game suggests,
 * or a main pile when no card can move. Update() must be called with the elapsed time for the
 * countdown to advance.
 */
#include "cardtable/HintAuto.h"

#include <vector>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/Hint.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "platform/time/FrameDemand.h"

namespace Tervalo {

void HintAuto::Update(float delta) {
    if (!isRunning) return;
    timer -= delta;
    if (timer <= 0) {
        timer = HINT_AUTO_TIMER;
        AutoHint();
    }
    if (isRunning) platform::FrameDemand::DueInScaled(timer);
}

void HintAuto::AutoHint() {
    auto* game = ShareData::currentGame.get();
    if (!game) return;
    // The list starts empty each time, so the same move can be suggested again.
    std::vector<Card*> visited;
    if (const auto found = game->HintTest(visited)) {
        MakeHint(found->GetCard());
        return;
    }
    if (Stack* stock = MainStackHint(); stock && gameController) gameController->HintAutoStack(stock);
}

void HintAuto::MakeHint(Card* card) {
    if (card && gameController) gameController->HintAutoCards(Hint::RunFrom(card));
}

void HintAuto::MakeHint(Stack* destination) {
    if (gameController) gameController->HintAutoStack(destination);
}

// Takes the last listed main pile that holds a card, so unlike Hint::MainStackHint() it does not
// return an empty pile.
Stack* HintAuto::MainStackHint() const {
    auto* game = ShareData::currentGame.get();
    if (!game || !game->HasMainStacks()) return nullptr;
    const auto& ids = game->GetMainStackIDs();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (Stack* s = ShareData::StackAt(*it); s && !s->IsEmpty()) return s;
    return nullptr;
}

}  // namespace Tervalo
