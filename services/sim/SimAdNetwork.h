#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "services/ServicesSim.h"

namespace Tervalo {

// The one simulated ad network that every simulated ad SDK loads from, as "adNetwork" of
// services-sim.json says (ServicesSim::AdFormat). Nothing is requested or sent anywhere: a load answers
// on the frame loop after its latency of real time, and a show puts up the game's own placeholder. Fill
// draws come from the game's one engine. Loads, shows, clicks and paid reports go in the journal
// (service "adNetwork").
class SimAdNetwork {
public:
    static constexpr const char* kService = "adNetwork";

    struct Revenue {
        double value = 0;
        std::string currency;
        std::string precision;
    };
    // What a show tells its SDK. Any member may be empty.
    struct Listener {
        std::function<void()> opened;
        std::function<void(const std::string& error)> openFailed;
        std::function<void()> earned;  // a rewarded format ran to its end
        std::function<void()> closed;
        std::function<void()> clicked;
        std::function<void(const Revenue&)> paid;  // one report per impression
    };
    // The placeholder on screen for one show; the screen calls the notices in this order: Opened once,
    // Earned at most once (rewarded formats at the countdown's end), Closed once.
    struct Show {
        std::string network;
        std::string format;  // one of ServicesSim::kAdFormats
        std::string unitId;
        double seconds = 0;     // the countdown of a rewarded format; 0 for an interstitial
        bool rewarded = false;  // the countdown's end pays
        std::function<void()> Opened;
        std::function<void()> Earned;
        std::function<void()> Closed;
        std::function<void()> Clicked;
    };
    // The screens that draw the placeholders; false when none can be shown (no screen manager), and the
    // show then runs unseen for its seconds of real time.
    using Presenter = std::function<bool(Show)>;
    using BannerPresenter = std::function<bool(const std::string& network, const std::string& unitId,
                                               std::function<void()> clicked)>;
    using BannerHider = std::function<void(const std::string& network)>;
    static void SetPresenters(Presenter show, BannerPresenter banner, BannerHider hideBanner);

    // answer(filled, error) on the frame loop after the format's latency.
    static void Load(const std::string& network, const std::string& format, const std::string& unitId,
                     std::function<void(bool filled, const std::string& error)> answer);
    // A full-screen format; fails to open (next frame) when the format's showFails says so.
    static void ShowAd(const std::string& network, const std::string& format, const std::string& unitId,
                       Listener listener);
    static void ShowBanner(const std::string& network, const std::string& unitId, Listener listener);
    static void HideBanner(const std::string& network);

    // Loads made so far of a network's format (the first failFirst of them fail).
    static int Loads(const std::string& network, const std::string& format);
    static void ResetForTests();
};

}  // namespace Tervalo
