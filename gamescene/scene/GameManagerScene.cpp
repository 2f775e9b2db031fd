// The game scene's start: what the scene controller does before the first frame.
#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "deals/LevelManager.h"
#include "deals/NewLevelManager.h"
#include "foundation/I18NManager.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/QVTools.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/PetStateManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/AnalyticsKey.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void GameManager::Start() {
    LoadStartData();
    if (ShareData::currentGame || !gameController) return;
    sceneStarted_ = true;
    // A game scene built without the loading screen (tests, screenshots) starts the services itself; a
    // second start is ignored.
    GameAdHelper::Setup(nullptr);
    platform::Input::SetMultiTouchEnabled(false);
    NewLevelManager::Instance();
    LevelManager::Instance();
    I18NManager::Instance().InitLanguage();
    AppsFlyerManager::Instance();
    QVSdk::QVTools::SetThreshold();
    if (auto* raw = RawImageGO.get()) raw->SetActive(false);
    SetupOrientation();
    gameController->Init(IsLandscape());
    ApplySceneLayout();
    UpdateGameTableBg();
    UpdateCardFrontStyle();
    // The bus handlers joined when the controller woke; the watcher is a scene reference, set since.
    SubscribeOrientation();
    // An unfinished deal comes back; otherwise the table waits for a command.
    if (ShareData::gameLogic) ShareData::gameLogic->LoadLatelyGame();
    StateTime(0);
}

void GameManager::Update() {
    AdvanceCountdowns();
    // The play-time events: whole seconds since launch past 30 and 20 minutes, once each per launch.
    const double run = platform::Time::realtimeSinceStartup();
    const auto seconds = static_cast<int64_t>(run);
    if (is30Mintue && seconds > 1800) {
        is30Mintue = false;
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Player_PlayGame30Times));
    }
    if (is20Mintue && seconds > 1200) {
        is20Mintue = false;
        AppsFlyerManager::Instance().Purchase(std::string(AnalyticsKey::Player_PlayGame20Times), "");
    }
    LogEventManager::Instance().UpdateGameTime();
    // A resting table sleeps between frames: these are the moments the next frame is needed by.
    if (is20Mintue) platform::FrameDemand::DueIn(1201.0 - run);
    if (is30Mintue) platform::FrameDemand::DueIn(1801.0 - run);
}

void GameManager::ShowStatusBar() {
    // The display cut-out adapter is part of the phone's app; a desktop or headless host has none, so
    // there is nothing to adapt.
}

void GameManager::SubscribeLoadComplete() {
    loadCompleteId_ = LoadCompleteAni::Add_load_Complete([self = handleAs<GameManager>()] {
        if (auto* gm = self.get()) gm->IsFristTimeGame();
    });
}

void GameManager::IsFristTimeGame() {
    isStart_ = true;
}

void GameManager::StateTime(int /*isRestart*/) {
    PetStateManager::Instance().StartInit();
}

void GameManager::OnResume() {
    // Before the loading routine has finished a resume does nothing.
    if (!isStart_) return;
    QVSdk::QVLog::Debug("GameManager OnApplicationPause resume");
    StateTime(0);
}

namespace {

void CloseByName(std::string_view name) {
    if (auto* view = QVSdk::UIManager::GetUIView(name); view && view->isActived) view->Hide();
}

// The one request the scene controller hands the home page (kept here rather than in the controller's
// header, which the home page's own header may well need).
UIHomePage::UIHomePageData& HomeRequest() {
    static UIHomePage::UIHomePageData uhpd;
    return uhpd;
}

}  // namespace

void GameManager::OpenGameUI(bool /*flag*/) {
    isGameCard = true;
    auto* ui = QVSdk::UIManager::Instance();
    if (ui) CloseByName(UIHomePage::kViewName);
    if (auto* raw = RawImageGO.get()) raw->SetActive(true);
    // A daily deal keeps the prop states its rules gave it.
    if (!ShareData::gameLogic || ShareData::gameLogic->GetGameType() != GameType::Daily)
        DogGameDataManager::Instance().SetNormalDealPropertyState();
    if (ui) {
        ui->Show("UIMenu");
        ui->Show("UITop");
    }
    GameAdHelper::InitRequestBanner();
    GameAdHelper::ShowBanner();
}

void GameManager::HideTableView() {
    isGameCard = false;
    if (auto* raw = RawImageGO.get()) raw->SetActive(false);
    CloseByName("UIMenu");
    CloseByName("UITop");
}

void GameManager::CloseGameUI() {
    HideTableView();
    if (gameController) gameController->CloseGameUI();
    HomeRequest().IsShowUIEveryTaskUnLock = true;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIHomePage>(HomeRequest());
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Player_FirstStart, 1);
    GameAdHelper::HideBanner();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return OnResume();
    if (!IsAutoPlay()) Save(true);
    // The pet countdowns and the clock stop even while automatic play owns the table.
    StopMTimer();
    if (gameController) gameController->StopTimer();
}

void GameManager::OnApplicationQuit() {
    Save(false);
}

void GameManager::Save(bool pausing) {
    if (ShareData::currentGame && ShareData::gameLogic) ShareData::gameLogic->Save();
    PlayerManager::Instance().GetDataStatistics().Save();
    if (pausing && gameController) gameController->StopTimer();
}

void GameManager::UpdateCardFrontStyle() {
    const int style = SettingManager::Instance().GetCardFrontStyleId();
    for (Card* card : ShareData::cards)
        if (card) card->SetStyle(style);
}

}  // namespace Tervalo
