#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/QVJsonTools.h"
#include "services/AdItem.h"
#include "services/AdManager.h"
#include "services/sim/SimAdNetwork.h"

namespace testsupport {

// A channel over the simulated ad network, standing in for the game's own channels in tests: its SDK is
// up at once (unless told otherwise), it loads and shows through SimAdNetwork and counts what reaches it.
class SimAdChannel : public Tervalo::AdItem {
public:
    // Revenue reports by network, over every channel made (a doubled handler would count twice).
    static std::map<std::string, int>& RevenueReports() {
        static std::map<std::string, int> reports;
        return reports;
    }
    static int& Made() {
        static int made = 0;
        return made;
    }
    // Set before a channel is made: its SDK never comes up.
    static bool& SdkNeverUp() {
        static bool never = false;
        return never;
    }

    SimAdChannel() { ++Made(); }
    bool muted = false;
    float volume = -1;
    void SetMuted(bool m) override { muted = m; }
    void SetVolume(float v) override { volume = v; }
    // Lets a test report as the network would.
    void Loaded(const std::string& format) {
        if (format == "banner") EventBannerLoaded();
        if (format == "interstitial") EventInterstitialLoaded();
        if (format == "rewardedVideo") EventVideoLoaded();
        if (format == "rewardedInterstitial") EventRewardInterstitialLoaded();
    }
    void VideoEarned(int show) { EventVideoCompleted(show); }

protected:
    void OnInit() override { IsSdkInit = !SdkNeverUp(); }
    void OnRequestBanner() override {
        Load("banner", idBanner, &SimAdChannel::EventBannerLoaded, &SimAdChannel::EventBannerFailed);
    }
    void OnRequestInterstitial() override {
        Load("interstitial", idInterstitail, &SimAdChannel::EventInterstitialLoaded,
             &SimAdChannel::EventInterstitialFailed);
    }
    void OnRequestVideo() override {
        Load("rewardedVideo", idVideo, &SimAdChannel::EventVideoLoaded, &SimAdChannel::EventVideoFailed);
    }
    void OnRequestRewardInterstitial() override {
        Load("rewardedInterstitial", idVideoInterstictail, &SimAdChannel::EventRewardInterstitialLoaded,
             &SimAdChannel::EventRewardInterstitialFailed);
    }
    void OnShowBanner() override { Tervalo::SimAdNetwork::ShowBanner(Network(), idBanner, Listener()); }
    void OnHideBanner() override { Tervalo::SimAdNetwork::HideBanner(Network()); }
    void OnInterstitial() override {
        auto listener = Listener();
        listener.opened = Call(&SimAdChannel::EventInterstitialOpen);
        listener.closed = Call(&SimAdChannel::EventInterstitialClosed);
        Tervalo::SimAdNetwork::ShowAd(Network(), "interstitial", idInterstitail, std::move(listener));
    }
    void OnRewardVideo() override {
        auto listener = Listener();
        const int show = VideoShow();
        std::weak_ptr<AdItem> self = weak_from_this();
        listener.opened = Call(&SimAdChannel::EventVideoOpen);
        listener.closed = Call(&SimAdChannel::EventVideoClosed);
        listener.openFailed = [self](const std::string& error) {
            if (auto item = std::static_pointer_cast<SimAdChannel>(self.lock()))
                item->EventVideoOpenFail(error);
        };
        listener.earned = [self, show] {
            if (auto item = std::static_pointer_cast<SimAdChannel>(self.lock()))
                item->EventVideoCompleted(show);
        };
        Tervalo::SimAdNetwork::ShowAd(Network(), "rewardedVideo", idVideo, std::move(listener));
    }
    void OnRewardInterstitial() override {
        auto listener = Listener();
        const int show = RewardInterstitialShow();
        std::weak_ptr<AdItem> self = weak_from_this();
        listener.opened = Call(&SimAdChannel::EventRewardInterstitialOpen);
        listener.closed = Call(&SimAdChannel::EventRewardInterstitialClosed);
        listener.earned = [self, show] {
            if (auto item = std::static_pointer_cast<SimAdChannel>(self.lock()))
                item->EventRewardInterstitialCompleted(show);
        };
        Tervalo::SimAdNetwork::ShowAd(Network(), "rewardedInterstitial", idVideoInterstictail,
                                      std::move(listener));
    }

private:
    std::string Network() const { return Tervalo::AdTypeName(itemType); }
    Tervalo::SimAdNetwork::Listener Listener() {
        Tervalo::SimAdNetwork::Listener listener;
        listener.paid = [network = Network()](const Tervalo::SimAdNetwork::Revenue&) {
            ++RevenueReports()[network];
        };
        return listener;
    }
    std::function<void()> Call(void (AdItem::*event)()) {
        std::weak_ptr<AdItem> self = weak_from_this();
        return [self, event] {
            if (auto item = std::static_pointer_cast<SimAdChannel>(self.lock())) ((*item).*event)();
        };
    }
    void Load(const char* format, const std::string& unitId, void (AdItem::*loaded)(),
              void (AdItem::*failed)(const std::string&)) {
        std::weak_ptr<AdItem> self = weak_from_this();
        Tervalo::SimAdNetwork::Load(Network(), format, unitId,
                                    [self, loaded, failed](bool filled, const std::string& error) {
                                        auto item = std::static_pointer_cast<SimAdChannel>(self.lock());
                                        if (!item) return;
                                        if (filled)
                                            ((*item).*loaded)();
                                        else
                                            ((*item).*failed)(error);
                                    });
    }
};

// Placements with ids for both networks on the desktop's platform.
inline std::vector<Tervalo::AdPlacement> SimPlacements(std::initializer_list<const char*> types = {"admax",
                                                                                                   "admob"}) {
    std::vector<Tervalo::AdPlacement> placements;
    for (const char* type : types) {
        Tervalo::AdPlacement p;
        p.platform = "android";
        p.type = type;
        p.app_id = std::string(type) + "-app";
        p.banner_id = std::string(type) + "-banner";
        p.interstitail_id = std::string(type) + "-interstitial";
        p.rewarded_video_id = std::string(type) + "-video";
        p.rewarded_interstitial_id = std::string(type) + "-rewarded-interstitial";
        placements.push_back(p);
    }
    return placements;
}

// Makes the channels of admax and admob; none for any other type.
inline Tervalo::AdItemCreateCallback SimChannels() {
    return [](Tervalo::AdType type) -> std::unique_ptr<Tervalo::AdItem> {
        if (type != Tervalo::AdType::admax && type != Tervalo::AdType::admob) return nullptr;
        return std::make_unique<SimAdChannel>();
    };
}

// One channel of every network with weight 1 for each format, and the switches on.
constexpr const char* kSimAdConfig = R"({"show_interstitial": true, "show_banner": true,
    "show_interstitial_after_play": 2, "show_banner_after_playeGame": 1, "ad_req_failure_max": 5,
    "ad_strategy": [{"ad_type": "admax", "bannerRate": 2, "interstitialRate": 1, "videoRate": 1, "rewardRate": 1},
                    {"ad_type": "admob", "bannerRate": 1, "interstitialRate": 1, "videoRate": 1, "rewardRate": 1}]})";

inline void StartSimAds(const char* config = kSimAdConfig) {
    // A start-up that already asked for its first banner asked over no channel: it asks again over these.
    auto& ads = Tervalo::AdManager::Instance();
    const bool asked = ads.FirstBannerAskedForTests();
    ads.AllowFirstBannerAgainForTests();
    ads.Init(SimPlacements(), QVSdk::QVJsonTools::FromJson<Tervalo::AdConfig>(config), SimChannels());
    if (asked) ads.InitRequestBanner();
}

inline void ResetSimAdChannels() {
    SimAdChannel::RevenueReports().clear();
    SimAdChannel::Made() = 0;
    SimAdChannel::SdkNeverUp() = false;
}

}  // namespace testsupport

namespace testsupport {

// Ads started over a network that fills admax banners at once and nothing else; the banner loads once
// the first-banner request has run (the table view starts it) and a few frames have passed.
inline void StartSimBannerAds() {
    const auto folder = Tervalo::ServicesSim::DataFolder();
    if (folder.empty()) {
        ADD_FAILURE() << "no data folder for the simulation file";
        return;
    }
    std::ofstream(folder / Tervalo::ServicesSim::kFileName)
        << R"({"adNetwork": {"admax": {"banner": {"fill": true, "latency": 0}}}})";
    Tervalo::ServicesSim::Reload();
    StartSimAds();
}

inline bool BannerOnShow() {
    return Tervalo::AdManager::Instance().GetShowBannerAdType() != Tervalo::AdType::undefine;
}

}  // namespace testsupport
