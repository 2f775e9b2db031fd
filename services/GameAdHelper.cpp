#include "services/GameAdHelper.h"

#include <charconv>

#include "foundation/EventManager.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/log/HostLog.h"
#include "platform/routine/Routine.h"
#include "services/AdManager.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/QVAnalytics.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesSim.h"
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimAdNetwork.h"
#include "services/sim/SimAnalyticsService.h"
#include "services/sim/SimAttributionService.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/UISimulatedAd.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

platform::Routine Startup(double delay, bool analytics) {
    co_await platform::WaitRealSeconds{delay};
    GameAdHelper::FinishStartup(analytics);
}

}  // namespace

int GameAdHelper::FirebaseInitCompleteEvent::Add(FirebaseInitComplete listener) {
    listeners_.emplace_back(++next_, std::move(listener));
    return next_;
}

void GameAdHelper::FirebaseInitCompleteEvent::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void GameAdHelper::FirebaseInitCompleteEvent::Raise() {
    // A listener may add another; only those present now hear this one.
    const auto present = listeners_;
    for (const auto& [id, listener] : present)
        if (listener) listener();
}

void GameAdHelper::Setup(platform::SceneObject* /*adBreak*/) {
    QVLog::SetLogType(QVLog::Enable_ALL);
    if (setupStarted_) return;
    setupStarted_ = true;
    // The simulated start-up: with the analytics service the remote configuration is installed and
    // fetched, and the start-up ends when the fetch reports; without it, after the start-up delay.
    if (!SimAnalyticsService::Instance().CheckDependencies()) {
        EventManager::Instance().StartRoutine(Startup(ServicesSim::Get().startupDelay, false));
        return;
    }
    auto& remote = RemoteConfigManager::Instance();
    remote.Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
    remote.FetchData([](bool /*isRemoteConfig*/) { FinishStartup(true); });
}

void GameAdHelper::FinishStartup(bool analyticsAvailable) {
    if (startupEnded_) return;
    startupEnded_ = true;
    firebaseInit_ = analyticsAvailable;
    QVSdk::QVAnalytics::Setup(analyticsAvailable);
    _firebaseInitComplete.Raise();
    LogDeviceTypeEvent();
    WaitFirebaseInitCompleteSendEventMgr::Instance().SendAllEvent();
    QVLog::Debug("gameSdkSetupCb");
}

void GameAdHelper::LogDeviceTypeEvent() {
    if (QVPlayerPrefs::GetBool(Prefs_DeviceTypeEvent, false)) return;
    // A desktop window stands for a phone, never a tablet.
    QVSdk::QVAnalytics::LogEvent("I_AM_MOBILE");
    QVPlayerPrefs::SaveBool(Prefs_DeviceTypeEvent, true);
}

bool GameAdHelper::CheckShowInti(int playTime) {
    const auto& config = AdManager::Instance().GetConfig();
    const int threshold = config ? config->show_interstitial_after_play : 2;
    return playTime != 0 && playTime > threshold;
}

void GameAdHelper::ShowInterstitial(int playTime) {
    if (!CheckShowInti(playTime)) {
        ++record_.interstitialsGated;
        return;
    }
    ++record_.interstitialsShown;
    // Ads always play muted; the music comes back once the ad has been shown.
    AdManager::Instance().SetMuted(true);
    AdManager::Instance().ShowInterstitialAfterAlert(
        [](bool showAdBreak) {
            if (showAdBreak) SoundManager::Instance().PlayBGMusic();
        },
        [] {
            // A placeholder still up brings the music back itself when it closes.
            if (!UISimulatedAd::OnScreen()) SoundManager::Instance().PlayBGMusic();
        });
}

bool GameAdHelper::IsRewardVideoReady() {
    return AdManager::Instance().IsRewardVideoReady();
}

void GameAdHelper::ShowRewardVideo(AdRewardVideoCallback callback) {
    // Traces of the video's progress, not faults: the log file keeps them, the terminal stays quiet.
    platform::HostLog::Log("====ShowRewardVideo===");
    if (!IsRewardVideoReady()) return;
    platform::HostLog::Log("====AdRewardVideoCallback===");
    ++record_.rewardVideosShown;
    AdManager::Instance().ShowRewardVideo(std::move(callback));
}

void GameAdHelper::InitRequestBanner() {
    AdManager::Instance().InitRequestBanner();
}

void GameAdHelper::ShowBanner() {
    if (isShow_banner) AdManager::Instance().ShowBanner();
}

void GameAdHelper::HideBanner() {
    AdManager::Instance().HideBanner();
}

bool GameAdHelper::CanShowBanner(bool landscape) {
    return !(landscape && AdManager::Instance().GetShowBannerAdType() == AdType::facebook);
}

void GameAdHelper::SetOrientation() {
    ++record_.orientationResets;
    QVLog::Info("ads requested again after a turn of the layout");
    AdManager::Instance().RequestAd(true, 0.1f);
}

namespace {
// A remote number; the fallback before analytics is up, for an absent or empty text and for a text that is
// not wholly a number of the type.
template <class T>
T RemoteNumber(const char* key, T fallback) {
    if (!GameAdHelper::GetFirebaseInit()) return fallback;
    const auto text = RemoteConfigManager::Instance().StringValue(key);
    if (!text || text->empty()) return fallback;
    T value{};
    const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && ptr == text->data() + text->size() ? value : fallback;
}
}  // namespace

double GameAdHelper::GetWinningDealRate() {
    return RemoteNumber(WinningDealRate, 0.5);
}

int GameAdHelper::RandomDealPlayTimes() {
    return RemoteNumber(RandomPlayTimes, defultRandomPlayTime);
}

void GameAdHelper::ResetForTests() {
    firebaseInit_ = false;
    setupStarted_ = false;
    startupEnded_ = false;
    record_ = Simulated{};
    isShow_banner = true;
    isShow_Interstitial = true;
    _firebaseInitComplete.Clear();
    QVSdk::QVAnalytics::ResetForTests();
    SimAttributionService::Instance().ResetForTests();
    if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance().ResetForTests();
    SimAnalyticsService::Instance().ResetForTests();
    if (AdManager::HasInstance()) AdManager::Instance().ResetForTests();
    SimAdNetwork::ResetForTests();
    WaitFirebaseInitCompleteSendEventMgr::Instance().Clear();
    // The simulated services of the last run: workers asleep, answers waiting for the frame loop.
    SimStopWorkers();
    platform::MainThreadQueue::Instance().Clear();
    ServiceJournal::Clear();
    ServicesSim::Reload();
}

}  // namespace Tervalo
