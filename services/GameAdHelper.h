#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

    // Every log level on; the start-up runs over later frames and ends after the simulated delay of real
    // time. Once per run: a second call only turns the log levels on.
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

    // Remote "winning_deal_rate": the share of late Normal deals kept as catalogue deals; 0.5 by default.
    static double GetWinningDealRate();
    // Remote "random_play_times"; defultRandomPlayTime by default.
    static int RandomDealPlayTimes();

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

    // The start-up's end (the simulated start-up calls it; tests may too): the ready flag, the analytics
    // fan-out, the listeners, the device-type event, then the names queued until now.
    static void FinishStartup(bool analyticsAvailable);
    // "I_AM_MOBILE" straight to the analytics providers, once per install (flag "DeviceTypeEvent").
    static void LogDeviceTypeEvent();

private:
    static inline bool firebaseInit_ = false;
    static inline bool setupStarted_ = false;
    static inline bool startupEnded_ = false;
    static Simulated record_;
};

inline GameAdHelper::FirebaseInitCompleteEvent GameAdHelper::_firebaseInitComplete;
inline GameAdHelper::Simulated GameAdHelper::record_;

}  // namespace Tervalo
