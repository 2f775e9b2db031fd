/*
 * Builds one ad channel per configured ad type, groups them in a display and runs the timed
 * requests and shows on top of it. Init stores the configuration, makes the display and starts a
 * request routine; that routine drops the loaded ads, waits for the channels' SDKs, requests the
 * full-screen formats and then lets the first banner request through. Channel events come back
 * through OnAdEvent, which hands the banner ones to the display. The routines read adDisplay
 * afresh after a suspension, because another Init or a reset can replace or clear it in between.
 */
#include "services/AdManager.h"

#include <algorithm>

#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "platform/routine/Routine.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "services/AdTools.h"
#include "services/ServicesSim.h"

namespace Tervalo {

using QVSdk::QVLog;

namespace {

// The simulation file's keys over the configuration's.
AdConfig WithSimKeys(const AdConfig& config) {
    const auto& patch = ServicesSim::Get().adConfigPatch;
    if (!patch) return config;
    auto merged = platform::Json::parse(platform::WriteJson(config));
    // A merge patch goes key by key: a key it gives replaces the configuration's, a null removes
    // it and keys it leaves out stay. With show_banner and ad_resume both true, a patch that sets
    // show_banner to false leaves ad_resume true.
    merged.merge_patch(platform::Json::parse(*patch));
    AdTools::Log("AdManager Init : ad configuration keys from " + std::string(ServicesSim::kFileName));
    return platform::ReadJson<AdConfig>(merged.dump());
}

}  // namespace

void AdManager::Init(const std::vector<AdPlacement>& placements, const std::optional<AdConfig>& config,
                     AdItemCreateCallback adItemCreate) {
    if (!config) {
        AdTools::Log("AdManager Init Error : ad_config is Invalid!");
        return;
    }
    if (placements.empty()) {
        AdTools::Log("AdManager Init Error : adParameters is Null");
        return;
    }
    AdConfig accepted = WithSimKeys(*config);
    // An unreadable channel type is refused before anything changes, like the other refusals.
    try {
        // The returned list is dropped; the call is made for its throw. SetNextAdItemList makes
        // the same call later on the stored configuration, with no handler around it.
        accepted.GetAdTypeList();
    } catch (const AdTypeParseError& e) {
        QVLog::Error(AdTools::Moudle, std::string("AdManager Init Error : ") + e.what());
        return;
    }
    adConfig = std::move(accepted);
    adPlacements = placements;
    adItemCreateCallback = std::move(adItemCreate);
    AdPlacementTools::Init(placements);
    // Moving the member out leaves adDisplay null and keeps the old display alive as the
    // parameter, so its channels can be carried over before it is destroyed.
    SetupAdDisplay(std::move(adDisplay));
    isReady = true;
    AdTools::Log("AdManager Init True");
}

void AdManager::SetupAdDisplay(std::unique_ptr<AdDisplay> previous) {
    adDisplay = std::make_unique<AdDisplay>();
    SetNextAdItemList(*adDisplay, previous.get());
    // An update from the display passes no previous one, so nothing is kept and each listed type
    // gets a newly made channel. Capturing this holds as long as the manager owns the display.
    adDisplay->updateItemsCallback.emplace_back(
        [this](AdDisplay& display) { SetNextAdItemList(display, nullptr); });
}

void AdManager::SetNextAdItemList(AdDisplay& display, AdDisplay* previous) {
    display.SetPendingItems(CreateAdItemList(display, previous, adConfig->GetAdTypeList(), "ads"));
    RequestAd(false, 0);
}

AdDisplay::Items AdManager::CreateAdItemList(AdDisplay& display, AdDisplay* previous,
                                             const std::vector<AdType>& types, const std::string& adName) {
    // The channels of the display being replaced, pending ones first (they are the newer), taken by type.
    AdDisplay::Items old;
    if (previous) {
        if (const auto& pending = previous->PendingItems()) old = *pending;
        // A channel found in both lists goes in once. A second entry would stay in old after the
        // first was kept, and the last loop would then stop the events of a channel still in use.
        for (const auto& item : previous->CurrentItems())
            if (std::ranges::find(old, item) == old.end()) old.push_back(item);
    }
    AdItem* shownBanner = previous ? previous->GetCurrentShowAdItem() : nullptr;
    AdDisplay::Items items;
    for (const AdType type : types) {
        const auto kept =
            std::ranges::find_if(old, [type](const auto& item) { return item->ItemType() == type; });
        if (kept != old.end()) {
            items.push_back(*kept);
            // Taken out of old, so a type listed twice cannot get the same channel twice, and what
            // is left at the end is exactly what must be stopped.
            old.erase(kept);
        } else {
            auto* object = CreateEmptyAdGameObj(type, adName);
            if (adItemCreateCallback) {
                if (auto made = adItemCreateCallback(type)) {
                    std::shared_ptr<AdItem> item = std::move(made);
                    item->Init(type, object, [this](AdItem& from, AdEvent event) { OnAdEvent(from, event); });
                    items.push_back(std::move(item));
                }
            }
        }
        QVLog::Debug("AdManager.Adtype:" + AdTypeName(type));
    }
    // Channels of types no longer listed leave: their banner goes and their reports reach nobody.
    for (const auto& item : old) {
        if (item.get() == shownBanner || item->IsBannerLoaded()) item->HideBanner();
        item->StopEvents();
    }
    // The banner on screen is handed over only if its channel was kept; one that left was hidden
    // in the loop above.
    if (shownBanner && std::ranges::find_if(items, [shownBanner](const auto& i) {
                           return i.get() == shownBanner;
                       }) != items.end())
        display.AdoptShownBanner(shownBanner);
    return items;
}

platform::SceneObject* AdManager::CreateEmptyAdGameObj(AdType type, const std::string& adName) {
    const std::string name = AdTypeName(type) + "-" + adName;
    AdTools::Log("AdManager.CreateEmptyAdGameObj tag : " + name);
    if (auto* child = gameObject().Find(name)) return child;
    return gameObject().AddChild(name);
}

void AdManager::RequestAd(bool forceReqBanner, float delay) {
    StartRoutine(DoAdRequest(forceReqBanner, delay));
}

// Checks the channels once per frame and returns when each one is up or given up, when the time is
// over, or when there is no display.
platform::Routine AdManager::WaitSdkInit() {
    const double start = platform::Time::realtimeSinceStartup();
    for (;;) {
        if (!adDisplay) co_return;
        const auto& pending = adDisplay->PendingItems();
        const auto& items = pending ? *pending : adDisplay->CurrentItems();
        std::string notUp;
        for (const auto& item : items) {
            const bool givenUp =
                std::ranges::any_of(sdkGivenUp, [&](const auto& w) { return w.lock() == item; });
            if (!item->IsSdkInit && !givenUp)
                notUp += (notUp.empty() ? "" : ", ") + AdTypeName(item->ItemType());
        }
        if (notUp.empty()) co_return;
        const double waited = platform::Time::realtimeSinceStartup() - start;
        if (waited >= kSdkWaitSeconds) {
            QVLog::Warning(AdTools::Moudle,
                           "AdManager ad SDKs not up after 30 s, requesting without: " + notUp);
            // Later waits do not wait for these again.
            for (const auto& item : items)
                if (!item->IsSdkInit) sdkGivenUp.push_back(item);
            co_return;
        }
        // An SDK reports through the frame loop; a resting screen steps no frame for the wait itself,
        // only one at its end.
        platform::FrameDemand::DueIn(kSdkWaitSeconds - waited);
        co_await platform::WaitAnyFrame{};
    }
}

platform::Routine AdManager::DoAdRequest(bool forceReqBanner, float delay) {
    if (!adDisplay) {
        AdTools::Log("AdManager ad config error! do nothing!");
        co_return;
    }
    adDisplay->DisposeAd();
    if (delay > 0)
        co_await platform::WaitRealSeconds{delay};
    else
        co_await platform::NextFrame();
    if (!adDisplay) co_return;
    adDisplay->SetMuted(true);
    adDisplay->SetVolume(volume);
    co_await WaitSdkInit();
    if (!adDisplay) co_return;
    adDisplay->RequestAd(false, false, forceReqBanner, false);
    // Opens the way for InitRequestBannerCoro, which polls this flag. It is not set when a check
    // above ends the routine early.
    isCanRequestBanner = true;
}

void AdManager::InitRequestBanner() {
    if (isInitRequestBanner) return;
    // Set before the routine starts, so a second call cannot start another one while the first is
    // still waiting.
    isInitRequestBanner = true;
    StartRoutine(InitRequestBannerCoro());
}

platform::Routine AdManager::InitRequestBannerCoro() {
    // Set by a request routine, which runs on frames of its own.
    while (!isCanRequestBanner) co_await platform::WaitAnyFrame{};
    if (!adDisplay) {
        AdTools::Log("InitRequestBannerCoro AdManager ad config error! do nothing!");
        co_return;
    }
    co_await platform::NextFrame();
    co_await WaitSdkInit();
    if (adDisplay) adDisplay->RequestBanner(false);
}

void AdManager::RequestInterstitial() {
    if (adDisplay) adDisplay->RequestInterstitial();
}

void AdManager::RequestRewardedInterstitial() {
    if (adDisplay) adDisplay->RequestRewardInterstitial();
}

bool AdManager::IsShowInterstitial() const {
    if (adCanShowIntiCallback && !adCanShowIntiCallback()) return false;
    return adConfig && adConfig->show_interstitial;
}

void AdManager::ShowInterstitial() {
    if (IsShowInterstitial() && adDisplay) adDisplay->ShowInterstitial();
}

void AdManager::ShowInterstitialAfterAlert(AdWillShowIntiCallback willShow, AdDidShowIntiCallback didShow) {
    if (!IsShowInterstitial() || !adDisplay) return;
    auto* item = adDisplay->GetShowIntItem();
    QVLog::Debug("==0==ShowInterstitialAfterAlert===");
    if (!item) {
        adDisplay->RequestInterstitial();
        QVLog::Debug("==1==ShowInterstitialAfterAlert==showItem.null==");
        return;
    }
    QVLog::Debug("==2==ShowInterstitialAfterAlert===" + AdTypeName(item->ItemType()));
    // The shared pointer keeps the chosen channel alive through the pause, even if an Init drops
    // it from the display meanwhile.
    StartRoutine(
        DoShowInterstitialAfterAlert(item->shared_from_this(), std::move(willShow), std::move(didShow)));
}

platform::Routine AdManager::DoShowInterstitialAfterAlert(std::shared_ptr<AdItem> item,
                                                          AdWillShowIntiCallback willShow,
                                                          AdDidShowIntiCallback didShow) {
    // The break is settled before the first suspension, so willShow, the pause and the closing
    // wait agree. With ad_break_time 3, willShow gets true, 3 s pass, the ad is shown and didShow
    // runs 0.1 s later. Without a break, willShow gets false and the show comes on the next frame,
    // with didShow right after.
    const bool showAdBreak = ShowAdBreak(item->ItemType());
    const double pause = showAdBreak && adConfig ? adConfig->ad_break_time : 0;
    if (willShow) willShow(showAdBreak);
    if (pause > 0)
        co_await platform::WaitRealSeconds{pause};
    else
        co_await platform::NextFrame();
    // If the display is gone by now the show is skipped, but didShow still runs, so the caller's
    // flow goes on.
    if (adDisplay) adDisplay->ShowInterstitial(*item);
    if (showAdBreak) co_await platform::WaitRealSeconds{0.1};
    if (didShow) didShow();
}

void AdManager::ShowRewardVideo(AdRewardVideoCallback callback) {
    if (adDisplay) adDisplay->ShowRewardVideo(std::move(callback));
}

void AdManager::ShowRewardInterstitial(AdRewardInterstitialCallback callback) {
    if (adDisplay) adDisplay->ShowRewardInterstitial(std::move(callback));
}

void AdManager::ShowBanner() {
    if (!IsShowBanner()) {
        HideBanner();
        return;
    }
    if (adDisplay) adDisplay->ShowBanner();
}

void AdManager::HideBanner() {
    QVLog::Debug("===admanager=HideBanner==1==");
    if (!adDisplay) return;
    QVLog::Debug("===admanager=HideBanner==2==");
    adDisplay->HideBanner();
}

void AdManager::SetBannerLoadedCallback(AdDisplayBannerLoadedCallback callback) {
    if (adDisplay) adDisplay->bannerLoadedCallback = std::move(callback);
}

void AdManager::OnAdManagerPause(bool pause) {
    if (!isReady) return;
    if (pause) {
        latelyPauseTime = AdTools::UnixTimestamp();
        AdTools::Log("AdManager pauseTime : " + std::to_string(latelyPauseTime));
        return;
    }
    CheckShowAdOnAppForeground();
}

// True means the absence was long enough, not that an interstitial appeared: ShowInterstitial has
// its own gate.
bool AdManager::CheckShowAdOnAppForeground() {
    if (!adConfig || !adConfig->ad_resume) return false;
    AdTools::Log("AdManager latelyTime : " + std::to_string(latelyPauseTime));
    if (latelyPauseTime == 0 || adConfig->ad_resume_interval == 0) return false;
    const int64_t elapsed = AdTools::UnixTimestamp() - latelyPauseTime;
    AdTools::Log("AdManager interval : " + std::to_string(elapsed));
    // An interval of 5 needs 300 s: 299 returns false and keeps the pause time, 300 goes on. The
    // cast makes the product 64-bit.
    if (elapsed < static_cast<int64_t>(adConfig->ad_resume_interval) * 60) return false;
    // Cleared so that the same pause cannot bring a second interstitial; 0 counts as no pause
    // recorded.
    latelyPauseTime = 0;
    ShowInterstitial();
    return true;
}

void AdManager::SetMuted(bool m) {
    muted = m;
    if (adDisplay) adDisplay->SetMuted(m);
}

void AdManager::SetVolume(float v) {
    volume = v;
    if (adDisplay) adDisplay->SetVolume(v);
}

AdType AdManager::GetShowBannerAdType() const {
    return adDisplay ? adDisplay->GetShowBannerAdType() : AdType::undefine;
}

void AdManager::OnAdEvent(AdItem& item, AdEvent event) {
    // The range test relies on the banner events standing together in AdEvent, from banner_req to
    // banner_dispose; a banner event declared outside them would not reach the display.
    if (adDisplay && event >= AdEvent::banner_req && event <= AdEvent::banner_dispose)
        adDisplay->HandleBannerEvent(item, event);
}

int AdManager::Click(bool banner, int index) const {
    if (!adConfig) return -1;
    return banner ? adConfig->GetAd_banner_click_num_waitfortime(index)
                  : adConfig->GetAd_interstitial_click_num_waitfortime(index);
}

void AdManager::ResetForTests() {
    StopAllRoutines();
    if (adDisplay)
        for (const auto& item : adDisplay->CurrentItems()) item->StopEvents();
    isReady = false;
    adConfig.reset();
    adPlacements.clear();
    adDisplay.reset();
    latelyPauseTime = 0;
    muted = true;
    volume = 0;
    adItemCreateCallback = nullptr;
    adCanShowIntiCallback = nullptr;
    isCanRequestBanner = false;
    isInitRequestBanner = false;
    isLandscpape = false;
    sdkGivenUp.clear();
    AdPlacementTools::list.clear();
}

}  // namespace Tervalo
