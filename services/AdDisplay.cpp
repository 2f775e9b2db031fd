/*
 * Chooses which ad channel loads and which one shows. New channels wait in updateAdItems until
 * CheckAndUpdateAdItems, which RequestAd runs first, moves them into adItems; showing and
 * requesting work on adItems alone. The shown banner is remembered in curShowBannerItem, a raw
 * pointer that owns nothing and so has to be checked when the list changes. Full-screen ads take
 * one path: collect the loaded channels, choose one, and check it again before showing.
 */
#include "services/AdDisplay.h"

#include <algorithm>

#include "foundation/QVLog.h"
#include "services/AdManager.h"
#include "services/AdTools.h"

namespace Tervalo {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AdItem* AdDisplay::GetAdItem(AdType type) const {
    for (const auto& item : adItems)
        if (item->ItemType() == type) return item.get();
    return nullptr;
}

bool AdDisplay::CheckAndUpdateAdItems() {
    // An empty pending list counts as nothing pending, so it can't replace the working channels
    // with none.
    if (!updateAdItems || updateAdItems->empty()) return false;
    adItems = std::move(*updateAdItems);
    // Moving the vector out leaves the optional engaged; the reset is what makes PendingItems
    // report nothing pending.
    updateAdItems.reset();
    // Rates change only here: a channel keeps the rates of the configuration in force at its promotion.
    if (const auto& config = AdManager::Instance().GetConfig()) {
        // A type absent from ad_strategy gets rate 0 here and is then left out of the requests
        // below. Without a configuration the channels keep the rates they came with.
        for (const auto& item : adItems) {
            item->bannerRate = config->GetBannerRate(item->ItemType());
            item->interstitialRate = config->GetInterstitialRateRate(item->ItemType());
            item->videoRate = config->GetVideoRateRate(item->ItemType());
            item->rewardRate = config->GetRewardRateRate(item->ItemType());
        }
    }
    // The pointer is only compared, not dereferenced, because the move above may have released the
    // last reference to its channel.
    if (std::ranges::none_of(adItems, [this](const auto& item) { return item.get() == curShowBannerItem; }))
        curShowBannerItem = nullptr;
    return true;
}

void AdDisplay::HandleAdEvent(AdItem& item, AdEvent event) {
    // The range test relies on the banner events standing together in AdEvent, from banner_req to
    // banner_dispose. Events of the other formats are ignored.
    if (event >= AdEvent::banner_req && event <= AdEvent::banner_dispose) HandleBannerEvent(item, event);
}

void AdDisplay::HandleBannerEvent(AdItem& item, AdEvent event) {
    // Each load runs the choice again, so a channel with a higher rate that loads later takes over
    // from the banner on show.
    if (event != AdEvent::banner_loaded) return;
    // The configuration's banner switch is not asked here: the game's banner-loaded answer hides it again
    // away from the table.
    ShowBanner();
    if (bannerLoadedCallback) bannerLoadedCallback(item.ItemType());
}

void AdDisplay::ShowBanner() {
    AdItem* chosen = nullptr;
    for (const auto& item : adItems) {
        AdTools::Log("==ShowBanner.type===" + AdTypeName(item->ItemType()) + "==IsBannerLoaded==" +
                     Bool(item->IsBannerLoaded()) + "===IsRequestBanner===" + Bool(item->IsRequestBanner()));
        // The strict comparison keeps the first of equal rates: loaded rates of 30, 50, 50 choose
        // the second channel. A loaded channel with rate 0 can still win when no other has a
        // higher rate.
        if (item->IsBannerLoaded() && (!chosen || item->bannerRate > chosen->bannerRate)) chosen = item.get();
    }
    if (!chosen) return;
    AdTools::Log("AdManager.AdDisplay=adtype:" + AdTypeName(chosen->ItemType()));
    // With a banner already on show, each other loaded channel is hidden, not just the remembered
    // one. Channels of the chosen type are left alone.
    if (curShowBannerItem) {
        for (const auto& item : adItems) {
            if (item.get() == chosen || !item->IsBannerLoaded() || item->ItemType() == chosen->ItemType())
                continue;
            AdTools::Log("hide banner : " + AdTypeName(item->ItemType()));
            item->HideBanner();
        }
    }
    chosen->ShowBanner();
    curShowBannerItem = chosen;
}

void AdDisplay::HideBanner() {
    AdTools::Log("====AdDisplay===hidebanner====1==");
    if (!curShowBannerItem) return;
    AdTools::Log("====AdDisplay===hidebanner====2==");
    curShowBannerItem->HideBanner();
    // Clearing the pointer makes a second call stop at the null check above.
    curShowBannerItem = nullptr;
}

// The call through the member pointer is virtual, so a subclass's own loaded check decides. The
// returned pointers are valid only while the channels themselves are kept alive.
std::vector<AdItem*> AdDisplay::Loaded(bool (AdItem::*loaded)() const) const {
    std::vector<AdItem*> items;
    for (const auto& item : adItems)
        if (((*item).*loaded)()) items.push_back(item.get());
    return items;
}

// A single loaded channel is returned without a draw, so its rate doesn't matter. None or several
// are left to AdTools, and the callers test the result for null.
AdItem* AdDisplay::GetShowIntItem() const {
    const auto items = Loaded(&AdItem::IsInterstitalLoaded);
    return items.size() == 1 ? items[0] : AdTools::HitAdInterstitial(items);
}
// IsRewardVideoReady comes through here too, so a readiness check and the show after it choose
// separately and may pick different channels.
AdItem* AdDisplay::GetShowVideoItem() const {
    const auto items = Loaded(&AdItem::IsVideoLoaded);
    return items.size() == 1 ? items[0] : AdTools::HitAdRewardVideo(items);
}
AdItem* AdDisplay::GetShowRewardInterstitialItem() const {
    const auto items = Loaded(&AdItem::IsRewardInterstitialLoad);
    return items.size() == 1 ? items[0] : AdTools::HitAdRewardInterstitial(items);
}

void AdDisplay::ShowInterstitial() {
    if (auto* item = GetShowIntItem()) ShowInterstitial(*item);
}
void AdDisplay::ShowInterstitial(AdItem& item) {
    if (item.IsInterstitalLoaded()) item.ShowInterstitial();
}
// The callback is moved along to the chosen channel, and is discarded without running when there
// is none.
void AdDisplay::ShowRewardVideo(AdRewardVideoCallback callback) {
    if (auto* item = GetShowVideoItem()) ShowRewardVideo(*item, std::move(callback));
}
void AdDisplay::ShowRewardVideo(AdItem& item, AdRewardVideoCallback callback) {
    if (item.IsVideoLoaded()) item.ShowRewardVideo(std::move(callback));
}
void AdDisplay::ShowRewardInterstitial(AdRewardInterstitialCallback callback) {
    if (auto* item = GetShowRewardInterstitialItem()) ShowRewardInterstitial(*item, std::move(callback));
}
void AdDisplay::ShowRewardInterstitial(AdItem& item, AdRewardInterstitialCallback callback) {
    if (item.IsRewardInterstitialLoad()) item.ShowRewardInterstitial(std::move(callback));
}

void AdDisplay::RequestAd(bool /*showBanner*/, bool /*showInt*/, bool forceReqBanner, bool isRequestBanner) {
    // Promotion comes first so that the requests go to the new channels with their new rates.
    CheckAndUpdateAdItems();
    if (isRequestBanner) RequestBanner(forceReqBanner);
    RequestInterstitial();
    RequestRewardVideo();
    RequestRewardInterstitial();
}

// force skips the loaded and pending tests, but not those for the SDK and the rate.
// AdItem::RequestBanner still turns down a second request while one is pending.
void AdDisplay::RequestBanner(bool force) {
    std::vector<AdItem*> needReqItems;
    for (const auto& item : adItems) {
        AdTools::Log("=RequestBanner==adItem.ItemType==" + AdTypeName(item->ItemType()) + Bool(force) +
                     "==bannerRate==" + std::to_string(item->bannerRate) +
                     "==aditem.isbannerloaded==" + Bool(item->IsBannerLoaded()) +
                     "==adItem.IsRequestBanner==" + Bool(item->IsRequestBanner()));
        // A channel whose SDK is not up (the manager stopped waiting for it) is not asked.
        if (item->IsSdkInit && item->bannerRate > 0 &&
            (force || (!item->IsBannerLoaded() && !item->IsRequestBanner())))
            needReqItems.push_back(item.get());
    }
    AdTools::Log("===RequestBanner.needReqItems.count====" + std::to_string(needReqItems.size()));
    // This sorts a local list of pointers, so a banner request, unlike the full-screen ones,
    // leaves the order of adItems alone.
    std::ranges::stable_sort(needReqItems,
                             [](const AdItem* a, const AdItem* b) { return a->bannerRate > b->bannerRate; });
    AdTools::Log("======RequestBanner.needReqItems.count====" + std::to_string(needReqItems.size()));
    for (auto* item : needReqItems) {
        AdTools::Log("==RequestBanner==" + AdTypeName(item->ItemType()));
        item->RequestBanner();
    }
}

// The rate member both orders the list and filters it: rates 10, 40, 0 become 40, 10, 0, and only
// the first two channels are asked.
void AdDisplay::RequestFormat(int AdItem::*rate, void (AdItem::*request)()) {
    std::ranges::stable_sort(adItems,
                             [rate](const auto& a, const auto& b) { return (*a).*rate > (*b).*rate; });
    // A request may report at once and change the list's channels' state, never the list itself.
    const auto items = adItems;
    for (const auto& item : items)
        if (item->IsSdkInit && (*item).*rate > 0) ((*item).*request)();
}

void AdDisplay::RequestInterstitial() {
    RequestFormat(&AdItem::interstitialRate, &AdItem::RequestInterstitial);
}
void AdDisplay::RequestRewardVideo() {
    RequestFormat(&AdItem::videoRate, &AdItem::RequestRewardVideo);
}
// RequestAd calls this last, so its order is the one that remains; the stable sort settles equal
// reward rates by the video order before it.
void AdDisplay::RequestRewardInterstitial() {
    RequestFormat(&AdItem::rewardRate, &AdItem::RequestRewardInterstitial);
}

void AdDisplay::SetMuted(bool muted) {
    for (const auto& item : adItems) item->SetMuted(muted);
}
void AdDisplay::SetVolume(float volume) {
    for (const auto& item : adItems) item->SetVolume(volume);
}
void AdDisplay::DisposeAd() {
    for (const auto& item : adItems) item->DisposeAd();
}

AdType AdDisplay::GetShowBannerAdType() const {
    return curShowBannerItem ? curShowBannerItem->ItemType() : AdType::undefine;
}

// Only judges the given channel and shows nothing. In landscape huawei is refused even with a
// loaded banner; in portrait a positive rate is enough, loaded or not.
AdItem* AdDisplay::GetNeetShowBanner(AdItem& item, bool landscape) const {
    if (landscape) {
        if (item.ItemType() == AdType::huawei) {
            QVSdk::QVLog::Debug("AdManager.AdDisplay=ShowBanner=0=:");
            return nullptr;
        }
        return item.IsBannerLoaded() ? &item : nullptr;
    }
    if (item.bannerRate <= 0) return nullptr;
    AdTools::Log("==ShowBanner.type==bannerRate>0=0==" + std::to_string(item.bannerRate) +
                 AdTypeName(item.ItemType()));
    return &item;
}

}  // namespace Tervalo
