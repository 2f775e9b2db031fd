#include "services/GameAdHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/EventManager.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/log/HostLog.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "services/AdManager.h"
#include "services/CMPWrap.h"
#include "services/GameFacts.h"
#include "services/QVAnalytics.h"
#include "services/QVSdkManager.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesSim.h"
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimAdNetwork.h"
#include "services/sim/SimAnalyticsService.h"
#include "services/sim/SimAttributionService.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/SimGameAnalytics.h"
#include "services/sim/SimInstallReferrer.h"
#include "services/sim/UISimulatedAd.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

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

void GameAdHelper::Setup(platform::SceneObject* adBreak) {
    QVLog::SetLogType(QVLog::Enable_ALL);
    // A world reset (tests) ends an unfinished start-up with its manager: the next call starts it again.
    if (setupStarted_ && (startupEnded_ || QVSdkManager::HasInstance())) return;
    setupStarted_ = true;
    adBreakGameObj_ = adBreak ? adBreak->handle() : platform::Handle<platform::SceneObject>{};
    QVSdkManager::Instance().Setup("1", &GameAdHelper::FinishStartup, &GameAdHelper::OnBannerLoaded);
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

void GameAdHelper::OnBannerLoaded(AdType adType) {
    const bool onTable = GameFacts::Current().IsGameOnTable();
    QVLog::Debug("banner loaded: " + AdTypeName(adType) + ", show banner " +
                 (isShow_banner ? "True" : "False") + ", game on the table " + (onTable ? "True" : "False"));
    if (!onTable) HideBanner();
}

void GameAdHelper::SetAdBreakActive(bool active) {
    if (auto* overlay = adBreakGameObj_.get()) overlay->SetActive(active);
}

void GameAdHelper::OnAdWillShowInterstitial(bool showAdBreak) {
    if (!showAdBreak) return;
    SetAdBreakActive(true);
    SoundManager::Instance().PlayBGMusic();
}

void GameAdHelper::OnAdDidShowInterstitial() {
    SetAdBreakActive(false);
    SoundManager::Instance().PlayBGMusic();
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
// A remote number; none before analytics is up, for an absent or empty text and for a text that is not
// wholly a number of the type.
template <class T>
std::optional<T> RemoteNumber(const char* key) {
    if (!GameAdHelper::GetFirebaseInit()) return std::nullopt;
    const auto text = RemoteConfigManager::Instance().StringValue(key);
    if (!text || text->empty()) return std::nullopt;
    T value{};
    const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || ptr != text->data() + text->size()) return std::nullopt;
    return value;
}
}  // namespace

// A remote value steers the deal choice: one outside its range is held to the nearer end.
double GameAdHelper::GetWinningDealRate() {
    const auto rate = RemoteNumber<double>(WinningDealRate);
    if (!rate || !std::isfinite(*rate)) return 0.5;
    return std::clamp(*rate, 0.0, 1.0);
}

int GameAdHelper::RandomDealPlayTimes() {
    const auto times = RemoteNumber<int>(RandomPlayTimes);
    if (!times) return defultRandomPlayTime;
    return std::clamp(*times, 0, kMaxRandomPlayTimes);
}

void GameAdHelper::ResetForTests() {
    firebaseInit_ = false;
    setupStarted_ = false;
    startupEnded_ = false;
    isRu = false;
    adBreakGameObj_ = {};
    record_ = Simulated{};
    isShow_banner = true;
    isShow_Interstitial = true;
    _firebaseInitComplete.Clear();
    QVSdk::QVAnalytics::ResetForTests();
    SimAttributionService::Instance().ResetForTests();
    if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance().ResetForTests();
    SimAnalyticsService::Instance().ResetForTests();
    SimInstallReferrer::Instance().ResetForTests();
    CMPWrap::ResetForTests();
    if (QVSdkManager::HasInstance()) QVSdkManager::Instance().ResetForTests();
    SimGameAnalytics::Instance().ResetForTests();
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
