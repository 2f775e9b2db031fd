#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "services/AdItem.h"

namespace Tervalo {

class AdDisplay;

using AdDisplayUpateItemListCallback = std::function<void(AdDisplay&)>;
using AdDisplayBannerLoadedCallback = std::function<void(AdType)>;

// The channels the ad manager built and the choices among them: the loaded banner of the highest weight
// is shown, a full-screen ad comes from a weighted draw over the channels that have one loaded, and
// loads are asked for highest weight first. Every sort keeps equal weights in list order, and a request
// leaves its order in the current list (the banner tie-break and the draw's candidates read it).
class AdDisplay {
public:
    using Items = std::vector<std::shared_ptr<AdItem>>;

    // The first channel of the type in the current list.
    AdItem* GetAdItem(AdType type) const;
    AdItem* GetCurrentShowAdItem() const { return curShowBannerItem; }
    // Moves the pending list to the current one and gives its channels the configuration's rates; false
    // with nothing pending.
    bool CheckAndUpdateAdItems();
    void HandleAdEvent(AdItem& item, AdEvent event);
    void HandleBannerEvent(AdItem& item, AdEvent event);

    void ShowBanner();
    void HideBanner();
    AdItem* GetShowIntItem() const;
    AdItem* GetShowVideoItem() const;
    AdItem* GetShowRewardInterstitialItem() const;
    void ShowInterstitial();
    void ShowInterstitial(AdItem& item);
    void ShowRewardVideo(AdRewardVideoCallback callback);
    void ShowRewardVideo(AdItem& item, AdRewardVideoCallback callback);
    void ShowRewardInterstitial(AdRewardInterstitialCallback callback);
    void ShowRewardInterstitial(AdItem& item, AdRewardInterstitialCallback callback);
    bool IsRewardVideoReady() const { return GetShowVideoItem() != nullptr; }
    bool IsRewardInterstitialReady() const { return GetShowRewardInterstitialItem() != nullptr; }

    // Promotes, requests banners when isRequestBanner, then the three full-screen formats in turn.
    void RequestAd(bool showBanner, bool showInt, bool forceReqBanner, bool isRequestBanner);
    // Banners from every channel with a positive banner rate that has none loaded or asked for (all of
    // them when force), highest rate first.
    void RequestBanner(bool force);
    void InitRequestBanner(bool forceReqBanner) { RequestBanner(forceReqBanner); }
    void RequestInterstitial();
    void RequestRewardVideo();
    void RequestRewardInterstitial();
    void SetMuted(bool muted);
    void SetVolume(float volume);
    void DisposeAd();
    AdType GetShowBannerAdType() const;
    // In landscape the channel when its banner is loaded; in portrait when its banner rate is positive.
    AdItem* GetNeetShowBanner(AdItem& item, bool landscape) const;

    const Items& CurrentItems() const { return adItems; }
    const std::optional<Items>& PendingItems() const { return updateAdItems; }
    void SetPendingItems(Items items) { updateAdItems = std::move(items); }
    // A channel taken over from the display this one replaces, with its banner on show.
    void AdoptShownBanner(AdItem* item) { curShowBannerItem = item; }

    std::optional<Items> updateAdItems;
    std::vector<AdDisplayUpateItemListCallback> updateItemsCallback;
    AdDisplayBannerLoadedCallback bannerLoadedCallback;

private:
    std::vector<AdItem*> Loaded(bool (AdItem::*loaded)() const) const;
    void RequestFormat(int AdItem::*rate, void (AdItem::*request)());

    Items adItems;
    AdItem* curShowBannerItem = nullptr;
};

}  // namespace Tervalo
