#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cardtable/CardAndStack.h"
#include "platform/input/PointerHandlers.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;
class Stack;
class HintCards;
class GameVirtualSelectInfo;
class MagicMoveAnim;
class GameCardDragShadow;
enum class GameState;

// The card-table controller: builds the table (15 piles, 52 cards and the shared objects), lays it out,
// keeps the foundation combo and the game clock, runs the hints and automatic collection, and ticks the
// rule set every frame.
class GameController : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler,
                       public platform::IPointerUpHandler {
public:
    static constexpr int MAX_COMB = 8;
    static constexpr const char* CardTableTag = "GameCardTable";
    static constexpr const char* MoveCardParentTag = "GameMoveCardParent";
    static constexpr const char* DragShadowParentTag = "DragCardShadowParent";

    GameController();
    ~GameController() override;
    // Finds the table's parts by their tags; parts the scene lacks are made on this object.
    void Awake() override;
    // The table's play state (TablePlayState) goes with the controller it names.
    void OnDestroy() override;
    static constexpr const char* HintParentTag = "GameHintCardParent";
    static constexpr std::array<int, 8> checkStackIds{0, 1, 2, 3, 4, 5, 6, 11};
    static constexpr std::array<int, 4> targetStackIds{7, 8, 9, 10};

    // Builds the table on this object and lays it out for the orientation.
    void Init(bool isLandscape);
    void Layout(bool isLandscape);
    void ChangePortraitLayout() { Layout(false); }
    void ChangeLandscapeLayout() { Layout(true); }
    void Update() override;
    // Runs the table's due save once the cards and the wand are at rest.
    void LateUpdate() override;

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

    // Pointer input (GameControllerInput.cpp), in the delivery order press, drag begin, drag, release,
    // drag end.
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    Card* OnTapCard(const platform::PointerEventData& e) const;
    Stack* OnTapStack(const platform::PointerEventData& e) const;
    static Card* GetTapCardOnStack(Card* card);
    Stack* GetIntersectingStack(Card* card) const;
    void Shake(Card* card);
    GameCardDragShadow* DragShadow() const { return gameCardDragShadow.get(); }

    // The table's parts.
    platform::SceneObject* cardTable = nullptr;
    platform::SceneObject* cardsParent = nullptr;
    platform::SceneObject* dragCardShadowParent = nullptr;
    platform::SceneObject* upLimitTrans = nullptr;
    platform::SceneObject* downLimitTrans = nullptr;
    std::unique_ptr<GameCardDragShadow> gameCardDragShadow;

    int moveRecoveryZoneCombTime = 0;
    std::optional<CardAndStack> onTapped;
    HintCards* autoHint = nullptr;
    HintCards* userHint = nullptr;

    // The magic wand (GameControllerMagic.cpp): one use makes one move the rules do not allow, chosen by
    // the look-ahead solver or, failing that, the next card of the least advanced foundation.
    void MagicMoveCardNew0731(std::function<void()> moveCompleteCallBack, bool isRefresUI);
    void MagicMoveCardNew0731(int magicMoveTime, bool isRefresUI);
    bool MagicMoveCardNew0731(bool isCoro, const GameVirtualSelectInfo& info, bool isRefresUI);
    bool MagicMoveCardNew0731(bool isCoro, bool isRefresUI);
    static bool IsStackNumberCompare(const Stack* x, const Stack* y);
    platform::Routine MagicMoveNew0731(Card* hintCard, int index, int magicMoveTime);
    void UseMagicRefreshUI(bool isRefresUI);
    bool IsMagicMoving() const { return isMagicMoving; }
    void StopMagicMoveAnimAndOperation();
    void OnQuitGameMagicMoveCardNew0731();
    void CloseGameUI();
    void OnApplicationPause(bool paused) override;

    platform::SceneObject* magicParent = nullptr;
    MagicMoveAnim* magicMoveAnim = nullptr;
    bool isMagicMoving = false;
    bool isUseMagicNumber = false;
    int remainMagicMove = 0;
    platform::RoutineId magicMoveCoro = 0;

private:
    bool FindMagicMoveAnim();
    bool MakeMagicMove(bool isCoro, Card* card, Stack* destination, bool isRefresUI);
    void InitMagicMoveAnim();
    int magicMovedStackId_ = -1;       // the pile the current use laid its card on, -1 before its move
    int magicEndPendingStackId_ = -1;  // a use cut short by a pause, ended when the app comes back

    void FindSceneParts();
    void GameTime();

    bool timerRunning = false;
    bool isLandscape_ = false;
    double timer_ = 1;  // seconds left until the clock's next tick
    platform::SceneObject* hintParent_ = nullptr;
};

}  // namespace Tervalo
