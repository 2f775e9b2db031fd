#pragma once
#include "platform/scene/Component.h"

namespace Tervalo {

// The card-table controller: builds the table (15 piles, 52 cards and the shared objects), lays it out,
// keeps the foundation combo and the game clock, and ticks the rule set every frame.
class GameController : public platform::Component {
public:
    static constexpr int MAX_COMB = 8;

    // Builds the table on this object and lays it out for the orientation.
    void Init(bool isLandscape);
    void Layout(bool isLandscape);
    void Update() override;

    void CardMoveRecoveryZoneComb(double soundDelay, bool playSound);
    void CardMoveMoveRecoveryZoneCombBreak() { moveRecoveryZoneCombTime = 0; }
    void StartTimer() { timerRunning = true; }
    void StopTimer() { timerRunning = false; }
    bool IsTimerRunning() const { return timerRunning; }
    bool CheckAutomaticCollectionCard() { return false; }
    bool IsLandscape() const { return isLandscape_; }
    // The table is moving while any card is not at rest.
    bool IsCardMoving() const;

    int moveRecoveryZoneCombTime = 0;

private:
    bool timerRunning = false;
    bool isLandscape_ = false;
    double clock_ = 0;
};

}  // namespace Tervalo
