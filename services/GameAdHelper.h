#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Handle.h"
#include "services/AdType.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// The game's ad policy in front of the ad manager, the service start-up and the two remote deal values.
// The ads come from the simulated ad network (services/sim/SimAdNetwork); every decision is counted.
class GameAdHelper {
public:
    using FirebaseInitComplete = std::function<void()>;
    using AdRewardVideoCallback = std::function<void()>;

    // Listeners of the end of the service start-up, raised once per run whether or not analytics is up.
    class FirebaseInitCompleteEvent {
    public:
        int Add(FirebaseInitComplete listener);
        void Remove(int id);
        void Raise();
        size_t Count() const { return listeners_.size(); }
        void Clear() { listeners_.clear(); }

    private:
        std::vector<std::pair<int, FirebaseInitComplete>> listeners_;
        int next_ = 0;
    };
    static FirebaseInitCompleteEvent _firebaseInitComplete;

    // Classic deals that take the fixed first-games list; the default of "random_play_times".
    static inline int defultRandomPlayTime = 40;
    static constexpr const char* Prefs_DeviceTypeEvent = "DeviceTypeEvent";
    static constexpr const char* WinningDealRate = "winning_deal_rate";
    static constexpr const char* RandomPlayTimes = "random_play_times";
    static inline bool isShow_banner = true;
    static inline bool isShow_Interstitial = true;
    // The regional mode: no consent is asked and the packaged regional placements apply.
    static inline bool isRu = false;

    // Every log level on, then the service start-up (QVSdkManager, remote-key version "1"), which ends in
    // FinishStartup. Once per run: a second call only turns the log levels on.
    static void Setup(platform::SceneObject* adBreak);
    // The start-up has ended with the analytics service up.
    static bool GetFirebaseInit() { return firebaseInit_; }
    static bool StartupEnded() { return startupEnded_; }

    // Open when playTime is above 0 and above show_interstitial_after_play (2 without configuration).
    static bool CheckShowInti(int playTime);
    // The between-deals interstitial behind the gate on playTime, the deals started so far; never waits.
    static void ShowInterstitial(int playTime);
    static bool IsRewardVideoReady();
    // With a video ready the ad manager shows it; the action runs once, when that show pays.
    static void ShowRewardVideo(AdRewardVideoCallback callback);
    static void InitRequestBanner();
    static void ShowBanner();
    static void HideBanner();
    // False only in a landscape layout with a facebook banner on show.
    static bool CanShowBanner(bool landscape);
    // After a turn the channels drop their ads and ask again 0.1 s later; counted.
    static void SetOrientation();

    // Remote "winning_deal_rate": the share of late Normal deals kept as catalogue deals; 0.5 by default
    // and for a text that is no finite number, else held to 0 to 1.
    static double GetWinningDealRate();
    // Remote "random_play_times"; defultRandomPlayTime by default, else held to 0 to kMaxRandomPlayTimes.
    static int RandomDealPlayTimes();
    static constexpr int kMaxRandomPlayTimes = 100000;

    // The regional ad mode, decided once per run by the service start-up.
    static bool GetIsRu() { return isRu; }
    static void SetIsRu(bool regional) { isRu = regional; }
    static void SetIsShowBanner(bool show) { isShow_banner = show; }
    static bool GetIsShow_Interstitial() { return isShow_Interstitial; }
    static void SetIsShowInterstitial(bool show) { isShow_Interstitial = show; }
    // Shows or hides the ad-break overlay given to Setup; nothing without one.
    static void SetAdBreakActive(bool active);
    // The between-deals interstitial's callbacks for the ad manager: before an ad break its overlay shows
    // and the music plays; after the ad the overlay goes and the music plays again.
    static void OnAdWillShowInterstitial(bool showAdBreak);
    static void OnAdDidShowInterstitial();

    // What the simulated ads did in this run.
    struct Simulated {
        int interstitialsShown = 0;
        int interstitialsGated = 0;  // requests the gate kept closed
        int rewardVideosShown = 0;
        int orientationResets = 0;
    };
    static const Simulated& Record() { return record_; }
    // A fresh run: no start-up, no listeners, nothing counted (tests).
    static void ResetForTests();

    // The start-up callback, once per run (the service start-up calls it; tests may too): the ready flag,
    // the analytics fan-out, the listeners, the device-type event, then the names queued until now.
    static void FinishStartup(bool analyticsAvailable);
    // A banner has loaded and is on show: it stays only while a game is on the table.
    static void OnBannerLoaded(AdType adType);
    // "I_AM_MOBILE" straight to the analytics providers, once per install (flag "DeviceTypeEvent").
    static void LogDeviceTypeEvent();

private:
    static inline bool firebaseInit_ = false;
    static inline bool setupStarted_ = false;
    static inline bool startupEnded_ = false;
    static inline platform::Handle<platform::SceneObject> adBreakGameObj_;
    static Simulated record_;
};

inline GameAdHelper::FirebaseInitCompleteEvent GameAdHelper::_firebaseInitComplete;
inline GameAdHelper::Simulated GameAdHelper::record_;

}  // namespace Tervalo
