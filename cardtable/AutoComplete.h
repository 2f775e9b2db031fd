#pragma once
#include "platform/routine/Routine.h"

namespace Tervalo {

class Card;
class Stack;

// The automatic play-out: once every tableau card is face up it plays one card every 0.15 s onto the
// foundations, drawing from the stock whenever nothing fits, until the deal is won.
class AutoComplete {
public:
    static constexpr double SoundDalay = 0.15;

    void Start();
    void AutoStart();
    bool IsRunning() const { return isRunning; }
    bool IsShowAutoButton() const { return showAutoButton; }
    void SetShowAutoButton(bool show) { showAutoButton = show; }

    bool isRunning = false;
    bool showAutoButton = false;

private:
    platform::Routine DoAutoAction();
    static void Arrive(Card* card, Stack* destination, int originId);
    void Finish(bool announce);
};

}  // namespace Tervalo
