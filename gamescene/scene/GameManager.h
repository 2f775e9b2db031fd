#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardtable/TablePlayState.h"
#include "daily/UDDaily.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/LevelUpData.h"
#include "foundation/MTimer.h"
#include "foundation/MyOrientation.h"
#include "gamescene/scene/TableInsets.h"
#include "petrooms/UDGuideConfig.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"
#include "profile/PlayerAccount.h"

namespace platform {
class Canvas;
class SceneObject;
}  // namespace platform
namespace QVSdk {
class DeviceOrientationChange;
}

namespace Tervalo {

class GameController;
enum class GameType;

// The controller of the game scene: the player's totals, the layout, the screens' requests on the card table
// and the checks after every move, the save points and the scene timers.
class GameManager : public platform::Component {
public:
    static inline GameManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Scene start (GameManagerScene.cpp): single touch, the drag threshold, the layout orientation, the
    // table built and laid out, the card style, and a deal when no unfinished one was restored. A table
    // already built by its owner (tests) is left as it is.
    void Start() override;
    // Every frame: the countdowns that exist.
    void Update() override;
    void UpdateCardFrontStyle();

    // The table view and the start-up's end (GameManagerScene.cpp).
    void OpenGameUI(bool flag);
    // Closes the table view and shows the home page, asking it to check the daily-task unlock notice.
    void CloseGameUI();
    // Handler of the load-complete event: the loading routine has finished.
    void IsFristTimeGame();
    // Restarts the pet-state countdown; the argument is not used.
    void StateTime(int isRestart);
    bool isStart() const { return isStart_; }
    bool isGameCard = false;
    platform::Handle<platform::SceneObject> RawImageGO;

    // Orientation and layout (GameManagerOrientation.cpp).
    void SetupOrientation();
    bool IsLandscape() const { return myOrientation == MyOrientation::Landscape; }
    MyOrientation GetCurrentMyOrientation() const { return myOrientation; }
    void UpdateReferenceResolution();
    TableInsets GetGameTableRectOffset() const;
    void SetupGameTableSize(bool updateTableSize);
    void OnDeviceOrientationChange();
    void ChangeOrientation(MyOrientation value, bool resetAd);
    void ChangeOrientationOnSetting(MyOrientation value);
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    static void DebugOrientationChange(const std::string& text);
    // Handler of UI_Setting_Orientation_Changed: a payload that is no orientation is one error line.
    void HandleEventSettingOrientation(const EventManager::Message& message);
    // The canvas fit, the backdrop and the drag limits; follows every change of the screen's size, so the
    // whole table stays inside the window whatever its shape.
    void ApplySceneLayout();
    void SetGameControler();

    // The win handling of a deal (GameManagerWin.cpp), once per deal.
    void GameWin();
    // The win of the deal in play has been handled; a new deal clears it.
    bool isWin = false;
    // The time bonus of a win after the elapsed whole seconds; every draw mode but 1 counts as draw three.
    static int TimeBonus(int drawMode, int64_t seconds);
    // Enters the win into the draw mode's best-ten list (once per deal started: a replayed win is not
    // entered again), counts today's win and stores both lists.
    void GetBestTenScore(int drawMode, int score);
    // Waits 0.5 s, then runs the action (the mission-score animation over the game-complete screen).
    platform::Routine DalayShowMissonPanelGetScoreAnim(std::function<void()> action);

    // Game commands (GameManager.cpp): the screens' requests, registered on the bus in a fixed order when
    // the controller wakes; undo; the checks after every move, ending in the win handling or the retry
    // dialog.
    void AddListener();
    void HandleEventUndo();
    void HandleEventHint();
    void HandleEventReplayGame();
    // A new, winnable or daily request while the table deals or plays itself out is refused whole.
    void HandleEventNewGame();
    void HandleEventNewWinableGame();
    // The only handler of Game_Card_Move, with or without its payload.
    void HandleEventAfterCardMove(const EventManager::Message& message);
    void HandleCardBackStyleChanged();
    void HandleCardFrontStyleChanged();
    void HandleEventSettingLeftHand();
    void HandleEventSettingAutoHint();
    // A request without a date is one error line and changes nothing.
    void HandleEventDailyGame(const EventManager::Message& message);
    void HandleEventRestrictedDealTip();
    void HandleAutoComplete();
    // The start box offers a replay while a deal is being dealt or played.
    bool CanReplayGame() const;

    // The scene's lifecycle (GameManagerScene.cpp): the cut-out adapter, the save points of pause (unless
    // automatic play owns the table) and quit.
    void ShowStatusBar();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Save(bool pausing);
    // Adds a signed amount to the coin balance (never below 0), stores it and raises _changeUpdateCoin.
    void AddCoin(int num) { PlayerAccount::Current().AddCoin(num); }

    // The card table's own play state (cardtable/TablePlayState), under the names the scene gives it.
    GameController*& gameController = TablePlayState::Current().gameController;
    int& iChallenge = TablePlayState::Current().iChallenge;
    bool& isCardMoving = TablePlayState::Current().isCardMoving;
    bool& isAutoComplete = TablePlayState::Current().isAutoComplete;
    int winCount = 0;         // wins the after-move handling has seen
    bool winHandled = false;  // the deal in play has had its win handling

    // The player's level, experience, stars and today's wins; the level-up table; the data reset and the
    // back key (GameManagerPlayer.cpp).
    void LoadPlayerData();
    void LoadStartData();
    void GetTodayPlayTime();
    void LeveUp();
    // The experience needed to leave level L: row L - 1 (L - 2 above 100); a level without a row is one
    // error line and the last row's threshold (0 without a table).
    int ExperienceThreshold(int level) const;
    std::optional<LevelUpData> GetCurLevelUpDate(int index) const;
    int GetNextRoomLevel() const;
    void ClearAllData();
    bool CloseTopUI();
    void OnEscapeKeyDown();
    void UpdateGameTableBg();
    void ChangeGameTableBg(const EventManager::Message& message);
    void SetupUI();
    bool IsAutoPlay();

    bool isTest = false;
    // The player's records (profile/PlayerAccount), under the names the scene gives them.
    int& iLevel = PlayerAccount::Current().iLevel;
    int& iTotleExperience = PlayerAccount::Current().iTotleExperience;
    int& iCurExperience = PlayerAccount::Current().iCurExperience;
    int& iCurStar = PlayerAccount::Current().iCurStar;
    int& iTotalStar = PlayerAccount::Current().iTotalStar;
    int todayPlayCount = 0;
    std::vector<LevelUpData> levelUpDatas;
    std::vector<int> roomopenlevel;
    platform::Handle<platform::SceneObject> gameTableImage;

    // Scene timers (GameManagerTimers.cpp): ad pacing and the pet's needs. Nothing in the game starts
    // them; the frame advances the food, shower, mood and pet-reward countdowns that exist.
    void InterstitialTimeEvent();
    void RewardInterstitialTimeEvent();
    void FoodTimeEvent(float duration);
    void ShowerTimeEvent(float duration);
    void MoodTimeEvent(float duration);
    void TimeRunDogState(std::string_view stateKey, std::string_view timeKey,
                         const std::function<void()>& addAc, const std::function<void()>& reduceAc);
    void StartPetStateTimeRewardAds(std::function<void()> action);
    void OnAdInit_Complete();
    void OnAdClick_Interstitial();
    platform::Routine TimeToShowInterstitial();
    platform::Routine TimeToShowBanner();
    void StopMTimer();
    void AdvanceCountdowns();
    // Raised after every change of a pet need.
    static platform::Signal<>& ChangeDogState();
    // The local time in the six-number form "y-M-d-H-m-s" (no leading zeros), and back: nothing unless
    // the text is six numbers of a real moment.
    static std::string TimeText(GameDate moment);
    static std::optional<GameDate> ParseTimeText(std::string_view text);

    bool isFoodAddCoroutine = false;
    bool isShowerAddCoroutine = false;
    bool isAddMoodCoroutine = false;
    float fPetRewardAdsTime = 0;
    bool isPetRewardTime = false;
    int currentInterstitialCount = 0;
    int ad_banner_time = 0;
    int ad_banner_click_num = 0;
    int ad_banner_wait_time = 0;
    int ad_interstitial_time = 0;
    int ad_interstitial_click_num = 0;
    int ad_interstitial_wait_time = 0;
    int currentNum = 0;
    std::unique_ptr<MTimer> foodMTime, showerMTime, moodMTime, interstitialRefreshMTime,
        rewardedInterstitialMTime, petRewardAdsTime;

    // Scene references, set by the scene.
    std::vector<platform::Handle<platform::Canvas>> canvasList;
    platform::Handle<QVSdk::DeviceOrientationChange> orientationChange;
    platform::Handle<platform::SceneObject> panelTrans;
    MyOrientation myOrientation = MyOrientation::Portrait;
    // Where the table insets come from; a desktop has none.
    PlatformKind platformKind = PlatformKind::Desktop;
    // The coin balance, read from "Coin" when the controller wakes and held while it lives.
    int& iCoin = PlayerAccount::Current().iCoin;
    // Raised after every change of the coin balance.
    static inline platform::Signal<>& _changeUpdateCoin = PlayerAccount::changeUpdateCoin;
    // The result of a daily win parked for the calendar, which forgets it when the daily screen hides.
    std::optional<UDDaily> curUDDaily;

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

    // The home page's rewarded-video lock, the replay test of the start box and its way home
    // (GameManagerHome.cpp). The lock lasts for this run only and keeps counting while the page is hidden.
    bool isReward = false;
    float iRewardTimer = 0;
    // Every frame while the lock runs: the time left falls; the first frame at 0 or below ends the lock,
    // posts Reward_Time and leaves 30 behind (the page sets 200 before every new lock).
    void AdvanceRewardTimer();
    // The table view closed as the ways home close it (table flag, menu bar, top bar, banner) and the game
    // clock stopped; no screen is shown.
    void CloseTableView();
    // The in-game bars refuse their commands: no controller yet, a card moving or the wand working.
    static bool TableBusy();

private:
    // What every way out of the table view does first: the table flag, its picture and the two bars.
    void HideTableView();
    // Game commands (GameManager.cpp).
    bool RefusedWhileAutoPlay(std::string_view request);
    void NewClassicDeal(GameType type);
    void UpdateStatistics();
    // The scene's lifecycle (GameManagerScene.cpp).
    bool is30Mintue = true;
    bool is20Mintue = true;

    platform::Routine LayoutRoutine(bool landscape);
    void SubscribeOrientation();
    void SubscribeLoadComplete();
    void OnResume();
    bool isStart_ = false;
    uint64_t loadCompleteId_ = 0;
    void ShowGuidePage(const UDGuideConfig& cfg);
    bool sceneStarted_ = false;  // this controller built the table at its start
};

}  // namespace Tervalo
