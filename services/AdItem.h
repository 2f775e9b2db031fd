#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/AdType.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class AdItem;

// The channel's reports to the ad manager.
using AdEventCallback = std::function<void(AdItem&, AdEvent)>;
// The game's action for an earned reward, given for one show.
using AdRewardVideoCallback = std::function<void()>;
using AdRewardInterstitialCallback = std::function<void()>;
// Makes the channel of an ad type, or none for a type the game has no channel for.
using AdItemCreateCallback = std::function<std::unique_ptr<AdItem>(AdType)>;

// An ad lifecycle analytics name: a format prefix, a stage and a network word of AnalyticsKey joined
// ("ADBanner_" + "Request_" + "Admob"); a failure's network message follows as given (with its " error:"
// where the name has one).
inline std::string AdAnalyticsName(std::string_view prefix, std::string_view stage, std::string_view network,
                                   std::string_view message = {}) {
    return std::string(prefix) + std::string(stage) + std::string(network) + std::string(message);
}

// One ad channel: one object per network of the ad strategy. A subclass talks to its network (the On...
// operations) and reports what the network says through the Event... operations, on the frame loop. The
// base keeps the loaded flags, the weights the display gives it, and the load retries: a failed load waits
// (real time) 60, 90, 90 ... s for banners and 20, 40, 80, 90 ... s for the other formats before it asks
// again, and a format whose failures since its last load exceed the configured limit is given up until a
// load of it succeeds.
class AdItem : public std::enable_shared_from_this<AdItem> {
public:
    static constexpr int BannerIntervalRetry = 30;
    static constexpr int IntiIntervalRetry = 10;
    static constexpr int VideoIntervalRetry = 10;
    static constexpr int RewardInterstitialIntervalRetry = 10;

    virtual ~AdItem() = default;

    // Keeps the three and takes the type's placement; false without a placement or without a banner and
    // an interstitial id (the channel is kept all the same).
    bool Init(AdType type, platform::SceneObject* parent, AdEventCallback eventCallback);
    // The channel no longer reports to anyone (its manager dropped it).
    void StopEvents() { callback = nullptr; }

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardVideo();
    void RequestRewardInterstitial();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    // The action belongs to this show only: with nothing loaded there is no show and nothing is kept.
    void ShowRewardVideo(AdRewardVideoCallback rewardCallback);
    void ShowRewardInterstitial(AdRewardInterstitialCallback rewardCallback);

    virtual bool IsInterstitalLoaded() const { return interstitialLoaded; }
    virtual bool IsBannerLoaded() const { return bannerLoaded; }
    virtual bool IsVideoLoaded() const { return videoLoaded; }
    virtual bool IsRewardInterstitialLoad() const { return rewardInterstitialLoaded; }
    // Clears the four loaded flags; counters, intervals and a pending banner request stay.
    virtual void DisposeAd();
    virtual void SetMuted(bool muted) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual std::string ToString() const;

    AdType ItemType() const { return itemType; }
    bool IsRequestBanner() const { return isRequestBanner; }
    // The show a reward report belongs to; 0 before the first show of the format.
    int VideoShow() const { return videoShow; }
    int RewardInterstitialShow() const { return rewardInterstitialShow; }

    void DelayRequestBanner(float seconds);
    void DelayRequestInterstitial(float seconds);
    void DelayRequestVideo(float seconds);
    void DelayRequestRewardInterstitial(float seconds);

    std::string appKey;
    std::string appId;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    std::string idVideoInterstictail;
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    bool videoLoaded = false;
    bool rewardInterstitialLoaded = false;
    AdType itemType = AdType::undefine;
    AdEventCallback callback;
    bool isRequestBanner = false;
    int bannerRate = 0;
    int interstitialRate = 0;
    int videoRate = 0;
    int rewardRate = 0;
    bool IsSdkInit = false;
    float maxRetryInterval = 90;
    float bannerIntervalRetry = BannerIntervalRetry;
    float interstitialIntervalRetry = IntiIntervalRetry;
    float videoIntervalRetry = VideoIntervalRetry;
    float rewardInterstitialIntervalRetry = RewardInterstitialIntervalRetry;
    int bannerReqFail = 0;
    int intiReqFail = 0;
    int videoReqFail = 0;
    int rewardInterstitialReqFail = 0;
    platform::SceneObject* parentGameObj = nullptr;
    std::string testDeviceId;
    bool isGetReward = false;

protected:
    virtual void OnInit() = 0;
    virtual void OnRequestBanner() = 0;
    virtual void OnRequestInterstitial() = 0;
    virtual void OnRequestVideo() = 0;
    virtual void OnRequestRewardInterstitial() = 0;
    virtual void OnHideBanner() = 0;
    virtual void OnShowBanner() = 0;
    virtual void OnInterstitial() = 0;
    virtual void OnRewardVideo() = 0;
    virtual void OnRewardInterstitial() = 0;

    void EventBannerlReq();
    void EventBannerLoaded();
    void EventBannerFailed(const std::string& errorMsg);
    void EventBannerDispose();
    void EventInterstitialReq();
    void EventInterstitialLoaded();
    void EventInterstitialFailed(const std::string& errorMsg);
    void EventInterstitialOpen();
    void EventInterstitialClosed();
    void EventInterstitialDispose();
    void EventRewardVideoReq();
    void EventVideoLoaded();
    void EventVideoFailed(const std::string& errorMsg);
    void EventVideoOpen();
    void EventVideoOpenFail(const std::string& errorMsg);
    void EventVideoClosed();
    // show: the show the network pays for (VideoShow() when it opened); another or none pays nothing.
    void EventVideoCompleted(int show);
    void EventVideoCompleted() { EventVideoCompleted(videoShow); }
    void EventRewardInterstitialReq();
    void EventRewardInterstitialLoaded();
    void EventRewardInterstitialFailed(const std::string& errorMsg);
    void EventRewardInterstitialOpen();
    void EventRewardInterstitialOpenFail(const std::string& errorMsg);
    void EventRewardInterstitialClosed();
    void EventRewardInterstitialCompleted(int show);
    void EventRewardInterstitialCompleted() { EventRewardInterstitialCompleted(rewardInterstitialShow); }

private:
    bool SetPlacement();
    int GetReqMaxFailTime() const;
    void UpdateDelayInterval(float& seconds) const;
    void SafeCallback(AdEvent event);
    // False (with the two abandon lines) once the format's failures exceed the limit.
    bool PassesFailLimit(int failures, const char* counter, const char* abandon) const;
    void Delay(float seconds, void (AdItem::*request)());
    std::string TypeName() const { return AdTypeName(itemType); }

    AdRewardVideoCallback rewardVideoCallback;
    AdRewardInterstitialCallback rewardInterstitialCallback;
    int videoShow = 0;
    int rewardInterstitialShow = 0;
    int paidVideoShow = 0;
    int paidRewardInterstitialShow = 0;
};

}  // namespace Tervalo
