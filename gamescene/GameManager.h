#pragma once
#include <vector>

#include "foundation/EventManager.h"
#include "petrooms/UDGuideConfig.h"
#include "platform/routine/Routine.h"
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

    GameController* gameController = nullptr;
    int iChallenge = 1;
    bool isCardMoving = false;
    bool isAutoComplete = false;
    int winCount = 0;  // wins the after-move handling has seen
    bool winHandled = false;  // the deal in play has had its win handling
    bool isLandscapeLayout = false;  // the layout orientation
    // The coin balance, read from "Coin" when the controller wakes.
    int iCoin = 0;
    // Raised after every change of the coin balance.
    static inline platform::Signal<> _changeUpdateCoin;

    // The guide spotlight and the pet game's pages (GameManagerGuide.cpp). A delay of 0 or less opens the
    // page at once; a request whose target is gone opens nothing.
    void OpenGuidePage(const UDGuideConfig& cfg);
    platform::Routine DelayOpenGuidePage(UDGuideConfig cfg);
    // The guide steps; none of them is taken, so every one answers false.
    bool CheckGuide_FirstGame() const { return false; }
    bool CheckGuide_ContinueFirstGame() const { return false; }
    bool CheckGuide_BuyPet() const { return false; }
    bool CheckGuide_BuyWindow() const { return false; }
    bool CheckGuide_UsePet() const { return false; }
    bool CheckGuide_UseWindow() const { return false; }
    bool CheckGuide_SecondGame() const { return false; }
    bool CheckGuide_PetState() const { return false; }
    bool CheckGuide_OpenStartBox() const { return false; }
    bool CheckGuide_OpenRoom() const { return false; }
    // Logged until the pet-world screens exist.
    void OpenFirstGiftPage();
    void OpenUnlockRoomPage(int roomLevel);
    void OpenPlotPage(const std::vector<int>& plotIdList);

private:
    void ShowGuidePage(const UDGuideConfig& cfg);
    bool sceneStarted_ = false;  // this controller built the table at its start
};

}  // namespace Tervalo
