#pragma once
#include "foundation/EventManager.h"
#include "platform/scene/Component.h"

namespace Tervalo {

class GameController;

// The controller of the game scene: so far the part the card table needs: the after-move handling and the
// menu requests that reach the table.
class GameManager : public platform::Component {
public:
    static inline GameManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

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

    GameController* gameController = nullptr;
    int iChallenge = 1;
    bool isCardMoving = false;
    bool isAutoComplete = false;
    int winCount = 0;  // wins the after-move handling has seen
    bool winHandled = false;  // the deal in play has had its win handling
};

}  // namespace Tervalo
