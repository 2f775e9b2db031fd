#pragma once
#include "foundation/EventManager.h"
#include "platform/scene/Component.h"

namespace Tervalo {

class GameController;

// The controller of the game scene: so far the part the card table needs, the after-move handling.
class GameManager : public platform::Component {
public:
    static inline GameManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The only handler of Game_Card_Move, with or without its payload.
    void HandleEventAfterCardMove(const EventManager::Message& message);
    // Handler of UI_Menu_Undo.
    void HandleEventUndo();

    GameController* gameController = nullptr;
    int iChallenge = 1;
    bool isCardMoving = false;
    bool isAutoComplete = false;
    int winCount = 0;  // wins the after-move handling has seen
};

}  // namespace Tervalo
