#pragma once
#include "cardtable/TablePlayState.h"
#include "foundation/EventManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

namespace Tervalo {

class GameController;

// The controller of the game scene: so far the part the card table needs: the after-move handling and the
// menu requests that reach the table.
class GameManager : public platform::Component {
public:
    static inline GameManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Scene start (GameManagerScene.cpp): single touch, the drag threshold, the layout orientation, the
    // table built and laid out, the card style, and a deal when no unfinished one was restored. A table
    // already built by its owner (tests) is left as it is.
    void Start() override;
    // Follows the screen's orientation: the table is laid out again when it turns.
    void Update() override;
    bool SetupOrientation();
    void SetupGameTableSize(bool store);
    void OnDeviceOrientationChange();
    void UpdateCardFrontStyle();
    // The game canvas's reference resolution, the backdrop and the drag limits for the orientation.
    void ApplySceneLayout(bool landscape);

    // The only handler of Game_Card_Move, with or without its payload.
    void HandleEventAfterCardMove(const EventManager::Message& message);
    // Handler of UI_Menu_Undo.
    void HandleEventUndo();
    // Menu requests that reach the card table.
    void HandleEventNewGame();
    void HandleEventNewWinableGame();
    void HandleEventDailyGame(const EventManager::Message& message);
    void HandleEventReplayGame();
    void HandleEventHint();
    void HandleAutoComplete();
    void HandleEventSettingAutoHint();
    // Save points: the unfinished game when the app is paused (unless automatic play owns the table) or quits.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Save(bool pausing);
    // Adds a signed amount to the coin balance (never below 0), stores it and raises _changeUpdateCoin.
    void AddCoin(int num);

    // The card table's own play state (cardtable/TablePlayState), under the names the scene gives it.
    GameController*& gameController = TablePlayState::Current().gameController;
    int& iChallenge = TablePlayState::Current().iChallenge;
    bool& isCardMoving = TablePlayState::Current().isCardMoving;
    bool& isAutoComplete = TablePlayState::Current().isAutoComplete;
    int winCount = 0;  // wins the after-move handling has seen
    bool winHandled = false;  // the deal in play has had its win handling
    bool isLandscapeLayout = false;  // the layout orientation
    // The coin balance, read from "Coin" when the controller wakes.
    int iCoin = 0;
    // Raised after every change of the coin balance.
    static inline platform::Signal<> _changeUpdateCoin;

private:
    bool sceneStarted_ = false;  // this controller built the table at its start
};

}  // namespace Tervalo
