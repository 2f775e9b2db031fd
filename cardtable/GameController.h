#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cardtable/CardAndStack.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;
class Stack;
class HintCards;
enum class GameState;

// The card-table controller: builds the table (15 piles, 52 cards and the shared objects), lays it out,
// keeps the foundation combo and the game clock, runs the hints and automatic collection, and ticks the
// rule set every frame.
class GameController : public platform::Component {
public:
    static constexpr int MAX_COMB = 8;
    static constexpr const char* HintParentTag = "GameHintCardParent";
    static constexpr std::array<int, 8> checkStackIds{0, 1, 2, 3, 4, 5, 6, 11};
    static constexpr std::array<int, 4> targetStackIds{7, 8, 9, 10};

    // Builds the table on this object and lays it out for the orientation.
    void Init(bool isLandscape);
    void Layout(bool isLandscape);
    void Update() override;

    void CardMoveRecoveryZoneComb(double soundDelay, bool playSound);
    void CardMoveMoveRecoveryZoneCombBreak() { moveRecoveryZoneCombTime = 0; }
    void StartTimer() { timerRunning = true; }
    void StopTimer() { timerRunning = false; }
    bool IsTimerRunning() const { return timerRunning; }
    bool IsLandscape() const { return isLandscape_; }
    // The table is moving while any card is not at rest.
    bool IsCardMoving() const;
    // An automatic sequence (deal, play-out) owns the table.
    bool IsUpdateGamePlay() const;
    GameState GetGameState() const;

    // Hints.
    void Hint();
    void HintMove(const std::vector<Card*>& cards, Stack* destination, std::function<void()> callback,
                  bool isDelete, float addY);
    void HintMainStack(Stack* destination, std::function<void()> callback);
    void HintAutoCards(const std::vector<Card*>& cards);
    void HintAutoStack(Stack* destinationStack);
    void StartAutoHint();
    void StopAutoHint();
    void StopUserHint();
    void StopAllHint();
    void ClearHintGos();
    platform::SceneObject* HintParent() const { return hintParent_; }

    // Automatic collection: sends at most one safe card to a foundation; true when it sent one.
    bool CheckAutomaticCollectionCard();
    bool CheckThisCardIsCanAutomaticCollectionCard(const Card& card) const;
    bool CheckIsStartAutomaticCollectionCard1() const;
    bool CheckIsStartAutomaticCollectionCard() const;

    // The tap in progress and the double tap that sends it to its target.
    bool DoubleTapCalculation();
    void ResetTappedCard();

    int moveRecoveryZoneCombTime = 0;
    std::optional<CardAndStack> onTapped;
    HintCards* autoHint = nullptr;
    HintCards* userHint = nullptr;

private:
    bool timerRunning = false;
    bool isLandscape_ = false;
    double clock_ = 0;
    platform::SceneObject* hintParent_ = nullptr;
};

}  // namespace Tervalo
