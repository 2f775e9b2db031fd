#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Tervalo {

// What the simulated outside services do, read once from the optional "services-sim.json" in the data
// folder. Every section may be left out and then takes its defaults; a section that cannot be read is one
// error line naming it and its defaults, and the other sections still count. A file that is no JSON object
// at all is one error line and every default.
//   {"remote": {"winning_deal_rate": "0.25"}, "startupDelay": 0.5,
//    "analytics": true,   or {"available": true, "failOn": ["Level_Win"]},
//    "fetch": {"status": "success", "latency": 0.5, "delivery": "nextFrame", "cacheSeconds": 3600,
//              "throttleSeconds": 3600, "activation": "done"},
//    "video": {"ready": true, "rewarded": true},
//    "adConfig": {"show_interstitial_after_play": 2, "show_banner_after_playeGame": 1,
//                 "ad_banner_click": [30, 3, 60], "ad_interstitial_click": [30, 3, 60]},
//    "adNetwork": {"admax": {"interstitial": {"fill": true, "latency": 0.5, "failFirst": 0,
//                  "error": "No Fill", "showFails": false, "seconds": 1,
//                  "revenue": {"value": 0.001, "currency": "USD", "precision": "estimated"}}}},
//    "consent": {"geography": "EEA", "answer": "ask", "updateErrors": 1, "formErrors": 0, "errorCode": 2,
//                "errorMessage": "no network", "latency": 0.2, "delivery": "thread", "online": true,
//                "never": "update", "deviceId": "SIMULATED-DEVICE-0001"},
//    "platform": "android", "deviceLocale": "en_US",
//    "installReferrer": {"text": "utm_source%3Dabc", "emptyPolls": 0},
//    "dependencyCheck": {"status": "available", "latency": 0, "delivery": "nextFrame"}}
// Nothing is ever sent anywhere: the services answer from this file.
class ServicesSim {
public:
    static constexpr const char* kFileName = "services-sim.json";

    // How a simulated service hands an answer back: within the call (after its latency of frame time),
    // through the frame loop's queue in the next frame, or from a worker thread that sleeps the latency
    // and posts it to the frame loop.
    enum class Delivery { Inline, NextFrame, Thread };
    static const char* DeliveryName(Delivery delivery);

    // The analytics service: whether its dependency check answers available, and event names its
    // provider fails on.
    struct Analytics {
        bool available = true;
        std::set<std::string> failOn;
    };

    // The remote-configuration fetch. status: "success", "failure", "throttled", "pending", "canceled",
    // "throw" (reading the last-fetch record fails) or "never" (no answer); activation: "done", "fail" or
    // "never".
    struct Fetch {
        std::string status = "success";
        std::optional<double> latency;  // seconds; the start-up delay when absent
        Delivery delivery = Delivery::NextFrame;
        double cacheSeconds = 3600;     // how long fetched values answer a later fetch
        double throttleSeconds = 3600;  // how long a throttled service refuses fetches
        std::string activation = "done";
    };

    // One ad format of one simulated ad network. fill is the chance that a load fills (true: 1, false: 0);
    // the first failFirst loads fail whatever it says; showFails makes every show fail to open; seconds is
    // the countdown of a rewarded format; revenue is what one impression pays.
    struct AdFormatSim {
        double fill = 0;
        double latency = 0.5;  // real seconds a load takes
        int failFirst = 0;
        std::string error = "No Fill";
        bool showFails = false;
        double seconds = 1;
        struct Revenue {
            double value = 0.001;
            std::string currency = "USD";
            std::string precision = "estimated";
        } revenue;
    };
    static constexpr const char* kAdFormats[] = {"banner", "interstitial", "rewardedVideo",
                                                 "rewardedInterstitial"};

    // The consent-message service. geography "EEA" asks for consent through the form; "other" needs none
    // (a request whose debug geography is EEA counts as EEA). answer: "ask" shows the form and waits for
    // the player, "accept", "reject" and "purpose1Off" answer it without showing it. The first updateErrors
    // updates and formErrors forms of a run fail with errorCode and errorMessage. never: "update" or "form"
    // is never answered. online and deviceId stand for the device's network and its unique identifier.
    struct Consent {
        std::string geography = "other";
        std::string answer = "ask";
        int updateErrors = 0;
        int formErrors = 0;
        int errorCode = 1;
        std::string errorMessage = "simulated consent error";
        double latency = 0.2;
        Delivery delivery = Delivery::Thread;
        bool online = true;
        std::string never;  // empty, "update" or "form"
        std::string deviceId = "SIMULATED-DEVICE-0001";
    };

    // The store's install referrer: its text once the first emptyPolls asks have been answered empty.
    struct InstallReferrer {
        std::string text;
        int emptyPolls = 0;
    };

    // The analytics service's dependency check: "available", "missing", "throw" (the check cannot start)
    // or "never" (no answer).
    struct DependencyCheck {
        std::string status = "available";
        double latency = 0;
        Delivery delivery = Delivery::NextFrame;
    };

    std::map<std::string, std::string> remote;  // the remote-configuration server's texts by key
    double startupDelay = 0.5;                  // seconds of real time the remote fetch takes by default
    Analytics analytics;
    Fetch fetch;
    bool videoReady = true;     // a rewarded video is loaded
    bool videoRewarded = true;  // false: the video closes without its reward
    Consent consent;
    // "android" runs the phone's start-up (referrer, dependency check, remote fetch); "desktop" the other
    // platforms' (no referrer, no analytics service).
    std::string platform = "android";
    std::string deviceLocale;  // the device's locale ("ru_RU"); empty: the environment's
    InstallReferrer installReferrer;
    std::optional<DependencyCheck> dependencyCheck;  // absent: the "analytics" member decides

    bool IsAndroid() const { return platform == "android"; }
    // The dependency check's answer: its own section, else available exactly when "analytics" says so.
    DependencyCheck Dependencies() const;
    // The "adConfig" keys that replace those of the configuration the ad manager is given, as JSON text
    // ("ad_banner_click" and "ad_interstitial_click" renamed to their configuration keys).
    std::optional<std::string> adConfigPatch;
    // "adNetwork": {type: {format: {...}}}; none: rewarded formats fill after 0.5 s, the others never.
    std::optional<std::map<std::string, std::map<std::string, AdFormatSim>>> adNetwork;

    // The settings of a network's format. With an "adNetwork" section a format it leaves out never fills;
    // without one the rewarded formats fill (a rewarded video only while "video" is ready).
    AdFormatSim AdFormat(const std::string& type, const std::string& format) const;

    // The fetch's latency: its own, else the start-up delay.
    double FetchLatency() const { return fetch.latency.value_or(startupDelay); }

    // The settings of this run, read from the data folder on first use.
    static const ServicesSim& Get();
    // Reads the file again (tests, or after the data folder changed).
    static void Reload();
    // The data folder: the host's, else the folder of the open preference store; empty when neither.
    static std::filesystem::path DataFolder();
};

}  // namespace Tervalo
