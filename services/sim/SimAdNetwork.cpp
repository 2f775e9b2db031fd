/*
 * Answers ad loads, full-screen shows and banners from the settings of a network and format,
 * writing the journal as it goes. Load decides at once whether the ad fills and hands the answer
 * to SimDeliver. ShowAd packs the listener's notices into a Show, which goes to the registered
 * presenter or, failing that, to a routine that plays it unseen. The presenters and the load
 * counters sit in one static State shared by all the calls.
 */
#include "services/sim/SimAdNetwork.h"

#include <random>

#include "foundation/EventManager.h"
#include "foundation/GameRandom.h"
#include "platform/routine/Routine.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimDelivery.h"

namespace Tervalo {
namespace {

struct State {
    SimAdNetwork::Presenter show;
    SimAdNetwork::BannerPresenter banner;
    SimAdNetwork::BannerHider hideBanner;
    // Counts loads by network and format; unit ids of the same pair share one count.
    std::map<std::pair<std::string, std::string>, int> loads;
};

State& S() {
    static State state;
    return state;
}

ServiceJournal::Arguments Where(const std::string& network, const std::string& format,
                                const std::string& unitId) {
    return {{"network", network}, {"format", format}, {"unitId", unitId}};
}

// Tells whether load number `load`, counted from 1, gets an ad. With failFirst 2, loads 1 and 2
// fail and load 3 is the first that can fill; a fill of 0.25 then succeeds when the draw is below
// 0.25. Fills of 0 or less and of 1 or more return before the draw, so they take nothing from the
// game's shared random engine.
bool Fills(const ServicesSim::AdFormatSim& settings, int load) {
    if (load <= settings.failFirst || settings.fill <= 0) return false;
    if (settings.fill >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(GameRandom::Get()) < settings.fill;
}

void Pay(const SimAdNetwork::Listener& listener, const std::string& network, const std::string& format,
         const std::string& unitId, const ServicesSim::AdFormatSim& settings) {
    const SimAdNetwork::Revenue revenue{settings.revenue.value, settings.revenue.currency,
                                        settings.revenue.precision};
    auto arguments = Where(network, format, unitId);
    arguments.emplace_back("value", std::to_string(revenue.value));
    arguments.emplace_back("currency", revenue.currency);
    // The journal entry comes before the callback, so anything the listener journals in turn
    // appears after its cause.
    ServiceJournal::Answer(SimAdNetwork::kService, "paid", std::move(arguments), "inline");
    if (listener.paid) listener.paid(revenue);
}

// A show nobody can see: it opens, runs its seconds of real time and closes.
platform::Routine Unseen(SimAdNetwork::Show show) {
    // The show is a by-value parameter, so the coroutine keeps its own copy of the callbacks after
    // ShowAd has returned.
    show.Opened();
    co_await platform::WaitRealSeconds{show.seconds};
    if (show.rewarded) show.Earned();
    show.Closed();
}

}  // namespace

void SimAdNetwork::SetPresenters(Presenter show, BannerPresenter banner, BannerHider hideBanner) {
    S().show = std::move(show);
    S().banner = std::move(banner);
    S().hideBanner = std::move(hideBanner);
}

void SimAdNetwork::Load(const std::string& network, const std::string& format, const std::string& unitId,
                        std::function<void(bool filled, const std::string& error)> answer) {
    ServiceJournal::Call(kService, "load", Where(network, format, unitId));
    const auto settings = ServicesSim::Get().AdFormat(network, format);
    // Raised before Fills is asked, so the first load is number 1 and failed loads count too.
    const int load = ++S().loads[{network, format}];
    const bool filled = Fills(settings, load);
    auto arguments = Where(network, format, unitId);
    if (!filled) arguments.emplace_back("error", settings.error);
    // The outcome is already fixed here; the latency delays only the answer, and later changes to
    // the settings do not alter it.
    SimDeliver(settings.latency, ServicesSim::Delivery::Inline,
               SimAnswer{kService, filled ? "loaded" : "failed", std::move(arguments)},
               [answer = std::move(answer), filled, error = settings.error] {
                   if (answer) answer(filled, filled ? std::string() : error);
               });
}

void SimAdNetwork::ShowAd(const std::string& network, const std::string& format, const std::string& unitId,
                          Listener listener) {
    ServiceJournal::Call(kService, "show", Where(network, format, unitId));
    const auto settings = ServicesSim::Get().AdFormat(network, format);
    if (settings.showFails) {
        SimDeliver(0, ServicesSim::Delivery::NextFrame,
                   SimAnswer{kService, "showFailed", Where(network, format, unitId)}, [listener] {
                       if (listener.openFailed) listener.openFailed("simulated show failure");
                   });
        return;
    }
    // Only these two formats count down and can earn; others get 0 seconds and rewarded false, so
    // Earned is not called for them when the show runs unseen.
    const bool rewarded = format == "rewardedVideo" || format == "rewardedInterstitial";
    Show show;
    show.network = network;
    show.format = format;
    show.unitId = unitId;
    show.seconds = rewarded ? settings.seconds : 0;
    // "video": {"rewarded": false} runs the countdown out without paying.
    show.rewarded = rewarded && ServicesSim::Get().videoRewarded;
    // The notices capture by copy, because they run after this call's reference parameters may be
    // gone. Opening also reports the revenue, after the opened notice.
    show.Opened = [=] {
        ServiceJournal::Answer(kService, "opened", Where(network, format, unitId), "inline");
        if (listener.opened) listener.opened();
        Pay(listener, network, format, unitId, settings);
    };
    show.Earned = [=] {
        ServiceJournal::Answer(kService, "earned", Where(network, format, unitId), "inline");
        if (listener.earned) listener.earned();
    };
    show.Closed = [=] {
        ServiceJournal::Answer(kService, "closed", Where(network, format, unitId), "inline");
        if (listener.closed) listener.closed();
    };
    show.Clicked = [=] {
        ServiceJournal::Answer(kService, "clicked", Where(network, format, unitId), "inline");
        if (listener.clicked) listener.clicked();
    };
    // The presenter receives a copy, so when it returns false the original is still whole and can
    // be moved into the unseen routine.
    if (S().show && S().show(show)) return;
    EventManager::Instance().StartRoutine(Unseen(std::move(show)));
}

void SimAdNetwork::ShowBanner(const std::string& network, const std::string& unitId, Listener listener) {
    ServiceJournal::Call(kService, "showBanner", Where(network, "banner", unitId));
    const auto settings = ServicesSim::Get().AdFormat(network, "banner");
    auto clicked = [=] {
        ServiceJournal::Answer(kService, "clicked", Where(network, "banner", unitId), "inline");
        if (listener.clicked) listener.clicked();
    };
    if (S().banner) S().banner(network, unitId, clicked);
    // Revenue is reported inline, so listener.paid runs before ShowBanner returns.
    Pay(listener, network, "banner", unitId, settings);
}

void SimAdNetwork::HideBanner(const std::string& network) {
    ServiceJournal::Call(kService, "hideBanner", {{"network", network}});
    if (S().hideBanner) S().hideBanner(network);
}

int SimAdNetwork::Loads(const std::string& network, const std::string& format) {
    const auto it = S().loads.find({network, format});
    // Looks up with find, since operator[] would add a zero entry for a pair that was never
    // loaded.
    return it == S().loads.end() ? 0 : it->second;
}

void SimAdNetwork::ResetForTests() {
    // Only the counters go, so failFirst applies afresh; the presenters stay registered.
    S().loads.clear();
}

}  // namespace Tervalo
