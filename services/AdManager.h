#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SingletonComponent.h"
#include "services/AdConfig.h"
#include "services/AdDisplay.h"
#include "services/AdItem.h"
#include "services/AdPlacement.h"

namespace Tervalo {

using AdCanShowInti = std::function<bool()>;
using AdWillShowIntiCallback = std::function<void(bool showAdBreak)>;
using AdDidShowIntiCallback = std::function<void()>;

// The one door into the ad layer. Init (at every consent completion) takes the ad configuration and the
// placements and builds the display with one channel per ad_strategy entry; a later Init keeps the
// channels of the types still listed, so their handlers and revenue reports are not doubled, and stops
// the others. Before an accepted Init every show does nothing and every gate is closed.
//
// Waits are real time. The first requests wait until the channels' SDKs are up, at most 30 s; then one
// warning names those not up and the requests go to the others.
class AdManager : public SingletonComponent<AdManager> {
public:
    static constexpr const char* kObjectName = "AdManager";
    static constexpr double kSdkWaitSeconds = 30;

    // No configuration, no placement or an ad_strategy type that names no type: one error line, nothing
    // changes. Keys of the simulation file's "adConfig" replace those of config.
    void Init(const std::vector<AdPlacement>& placements, const std::optional<AdConfig>& config,
              AdItemCreateCallback adItemCreate);
    bool IsReady() const { return isReady; }
    // The configuration of the last accepted Init; none before.
    const std::optional<AdConfig>& GetConfig() const { return adConfig; }
    AdDisplay* GetDisplay() const { return adDisplay.get(); }

    // Each call starts a request routine of its own: the channels' ads are dropped, then after delay (a
    // later frame at least) and the SDKs' wait the full-screen formats are requested.
    void RequestAd() { RequestAd(false, 0); }
    void RequestAd(float delay) { RequestAd(false, delay); }
    void RequestAd(bool forceReqBanner, float delay);
    // The first banner request, once per run, after the first request routine has asked for its ads.
    void InitRequestBanner();
    void RequestInterstitial();
    void RequestRewardedInterstitial();

    bool IsShowBanner() const { return adConfig && adConfig->show_banner; }
    // show_banner_after_playeGame; 1 without configuration.
    int GetShowBanner_After_Play() const { return adConfig ? adConfig->show_banner_after_playeGame : 1; }
    bool IsShowInterstitial() const;
    void ShowInterstitial();
    // The between-deals interstitial: the channel is chosen now; willShow hears whether an ad break
    // (ad_break_time seconds) comes first, and didShow comes after the show (0.1 s after it with a
    // break). With nothing loaded interstitials are requested again and neither callback runs.
    void ShowInterstitialAfterAlert(AdWillShowIntiCallback willShow, AdDidShowIntiCallback didShow);
    bool IsRewardVideoReady() const { return adDisplay && adDisplay->IsRewardVideoReady(); }
    bool IsRewardInterstitialReady() const { return adDisplay && adDisplay->IsRewardInterstitialReady(); }
    void ShowRewardVideo(AdRewardVideoCallback callback);
    void ShowRewardInterstitial(AdRewardInterstitialCallback callback);
    bool ShowAdBreak(AdType type) const { return adConfig && adConfig->ShowAdBreak(AdTypeName(type)); }
    void ShowBanner();
    void HideBanner();
    void SetBannerLoadedCallback(AdDisplayBannerLoadedCallback callback);
    // Pause: the time is kept. Return: an interstitial when ad_resume is on and the absence reached
    // ad_resume_interval minutes (0: never).
    void OnAdManagerPause(bool pause);
    bool CheckShowAdOnAppForeground();
    void SetMuted(bool m);
    bool GetMuted() const { return muted; }
    void SetVolume(float v);
    float GetVolume() const { return volume; }
    AdType GetShowBannerAdType() const;
    void SetAdCanShowIntiCallback(AdCanShowInti callback) { adCanShowIntiCallback = std::move(callback); }
    void OnAdEvent(AdItem& item, AdEvent event);

    // Click windows: window in minutes, click limit, pause in minutes; -1 without configuration.
    int GetAd_Banner_ClickTime() const { return Click(true, 0); }
    int GetAd_Banner_ClickNum() const { return Click(true, 1); }
    int GetStopAd_Banner_Click() const { return Click(true, 2); }
    int GetAd_Interstitial_ClickTime() const { return Click(false, 0); }
    int GetAd_Interstitial_ClickNum() const { return Click(false, 1); }
    int GetStopAd_Interstitial_Click() const { return Click(false, 2); }

    bool isLandscpape = false;

    // A fresh manager: no configuration, no display, no routines (tests).
    void ResetForTests();
    // Tests that start their own channels after the start-up's: whether the first banner was asked for,
    // and leave to ask for it again.
    bool FirstBannerAskedForTests() const { return isInitRequestBanner; }
    void AllowFirstBannerAgainForTests() { isInitRequestBanner = false; }

private:
    int Click(bool banner, int index) const;
    void SetupAdDisplay(std::unique_ptr<AdDisplay> previous);
    void SetNextAdItemList(AdDisplay& display, AdDisplay* previous);
    AdDisplay::Items CreateAdItemList(AdDisplay& display, AdDisplay* previous,
                                      const std::vector<AdType>& types, const std::string& adName);
    platform::SceneObject* CreateEmptyAdGameObj(AdType type, const std::string& adName);
    platform::Routine DoAdRequest(bool forceReqBanner, float delay);
    platform::Routine InitRequestBannerCoro();
    platform::Routine WaitSdkInit();
    platform::Routine DoShowInterstitialAfterAlert(std::shared_ptr<AdItem> item,
                                                   AdWillShowIntiCallback willShow,
                                                   AdDidShowIntiCallback didShow);

    bool isReady = false;
    std::optional<AdConfig> adConfig;
    std::vector<AdPlacement> adPlacements;
    std::unique_ptr<AdDisplay> adDisplay;
    int64_t latelyPauseTime = 0;
    bool muted = true;
    float volume = 0;
    AdItemCreateCallback adItemCreateCallback;
    AdCanShowInti adCanShowIntiCallback;
    bool isCanRequestBanner = false;
    bool isInitRequestBanner = false;
    std::vector<std::weak_ptr<AdItem>> sdkGivenUp;  // channels whose SDK the wait gave up on
};

}  // namespace Tervalo
