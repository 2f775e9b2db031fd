/*
 * Loads the settings of the simulated services from a JSON file and answers questions that combine
 * several of its sections. Get loads on first use through Reload, which sets every default first
 * and then replaces them with what Parse returns. Parse walks the kSections table and lets each
 * entry's reader fill a copy of the settings, so a bad section costs only itself. The settings are
 * one shared object: Reload rewrites it in place, so a reference from Get shows the new values,
 * but pointers or iterators into its maps and strings must not be kept across a Reload.
 */
#include "services/ServicesSim.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "foundation/QVLog.h"
#include "platform/host/Host.h"
#include "platform/json/Json.h"
#include "platform/prefs/PrefStore.h"
#include "services/AdConfig.h"

namespace Tervalo {
namespace {

using platform::Json;
using platform::JsonError;

// Empty until the first load, which is how Get knows that it must read the file. Being a local
// static, it is built on first use whatever the initialisation order of other files.
std::optional<ServicesSim>& Current() {
    static std::optional<ServicesSim> sim;
    return sim;
}

// Returns its argument so that the check can be chained, as in Object(j).items(), or stand alone
// as a guard.
const Json& Object(const Json& j) {
    if (!j.is_object()) throw JsonError("not an object");
    return j;
}

// The fallback is checked too, so it must itself be in the allowed list. That is why the consent
// reader lists "" among the answers for "never".
std::string OneOf(const Json& j, const char* key, const std::string& fallback,
                  std::initializer_list<const char*> allowed) {
    const std::string value = j.value(key, fallback);
    for (const char* a : allowed)
        if (value == a) return value;
    throw JsonError(std::string("\"") + key + "\" is not one of the known answers");
}

// The fallback is a parameter because services differ: consent passes "thread", the others take
// "nextFrame". OneOf has already refused unknown names, so the last return can only mean
// "nextFrame".
ServicesSim::Delivery ReadDelivery(const Json& j, const char* fallback = "nextFrame") {
    const std::string name = OneOf(j, "delivery", fallback, {"inline", "nextFrame", "thread"});
    if (name == "inline") return ServicesSim::Delivery::Inline;
    if (name == "thread") return ServicesSim::Delivery::Thread;
    return ServicesSim::Delivery::NextFrame;
}

double NotNegative(double value, const char* what) {
    if (value < 0) throw JsonError(std::string(what) + " is negative");
    return value;
}

// Keys left out keep the initialisers of AdFormatSim. {"fill": true} gives fill 1, latency 0.5 and
// seconds 1, while {"latency": 2} alone never fills, because fill starts at 0.
ServicesSim::AdFormatSim ReadAdFormat(const Json& j) {
    ServicesSim::AdFormatSim format;
    if (auto it = j.find("fill"); it != j.end()) {
        // Accepts both spellings: true becomes 1.0, false 0.0, and a number such as 0.25 is taken
        // as the chance itself.
        format.fill = it->is_boolean() ? (it->get<bool>() ? 1.0 : 0.0) : it->get<double>();
        if (format.fill < 0 || format.fill > 1) throw JsonError("fill is a chance from 0 to 1");
    }
    format.latency = NotNegative(j.value("latency", format.latency), "latency");
    format.failFirst = j.value("failFirst", format.failFirst);
    format.error = j.value("error", format.error);
    format.showFails = j.value("showFails", format.showFails);
    format.seconds = NotNegative(j.value("seconds", format.seconds), "seconds");
    if (auto it = j.find("revenue"); it != j.end()) {
        Object(*it);
        format.revenue.value = NotNegative(it->value("value", format.revenue.value), "revenue");
        format.revenue.currency = it->value("currency", format.revenue.currency);
        format.revenue.precision = it->value("precision", format.revenue.precision);
    }
    return format;
}

// One section: read whole or not at all. A section that cannot be read keeps its defaults and says so.
struct Section {
    const char* name;
    // Only wording for the error line. The real defaults are the member initialisers in
    // ServicesSim, so a change there needs this text changed too.
    const char* defaults;
    std::function<void(const Json&, ServicesSim&)> read;
};

// Each reader writes only members of its own section, so the table's order affects nothing but the
// order of error lines. A key in the file that matches no entry is ignored without a message.
const Section kSections[] = {
    {"remote", "no remote values",
     [](const Json& j, ServicesSim& sim) {
         std::map<std::string, std::string> remote;
         // Values must be JSON text: "0.25" is accepted, while a bare 0.25 throws and drops the
         // whole section.
         for (auto& [key, value] : Object(j).items()) remote[key] = value.get<std::string>();
         sim.remote = std::move(remote);
     }},
    {"startupDelay", "0.5 s",
     [](const Json& j, ServicesSim& sim) { sim.startupDelay = NotNegative(j.get<double>(), "the delay"); }},
    {"analytics", "available, failing on nothing",
     [](const Json& j, ServicesSim& sim) {
         ServicesSim::Analytics analytics;
         // A bare boolean is short for an object with only "available", and leaves failOn empty.
         if (j.is_boolean()) {
             analytics.available = j.get<bool>();
         } else {
             analytics.available = Object(j).value("available", true);
             if (auto it = j.find("failOn"); it != j.end())
                 for (const auto& name : *it) analytics.failOn.insert(name.get<std::string>());
         }
         sim.analytics = std::move(analytics);
     }},
    {"fetch", "success after the start-up delay, next frame, 3600 s cache and throttle, activation done",
     [](const Json& j, ServicesSim& sim) {
         ServicesSim::Fetch fetch;
         Object(j);
         fetch.status = OneOf(j, "status", fetch.status,
                              {"success", "failure", "throttled", "pending", "canceled", "throw", "never"});
         // Latency stays unset when absent, so that FetchLatency can fall back on startupDelay.
         // With a startupDelay of 2 and no latency a fetch takes 2 seconds; an explicit latency of
         // 0 stays 0.
         if (auto it = j.find("latency"); it != j.end())
             fetch.latency = NotNegative(it->get<double>(), "latency");
         fetch.delivery = ReadDelivery(j);
         fetch.cacheSeconds = NotNegative(j.value("cacheSeconds", fetch.cacheSeconds), "cacheSeconds");
         fetch.throttleSeconds =
             NotNegative(j.value("throttleSeconds", fetch.throttleSeconds), "throttleSeconds");
         fetch.activation = OneOf(j, "activation", fetch.activation, {"done", "fail", "never"});
         sim.fetch = std::move(fetch);
     }},
    {"video", "ready and rewarded",
     [](const Json& j, ServicesSim& sim) {
         const bool ready = Object(j).value("ready", true);
         sim.videoRewarded = j.value("rewarded", true);
         sim.videoReady = ready;
     }},
    {"adConfig", "no ad configuration of its own",
     [](const Json& j, ServicesSim& sim) {
         // Works on a copy, since keys are renamed and removed below and j is const.
         Json patch = Object(j);
         for (const auto& [alias, key] :
              {std::pair{"ad_banner_click", "ad_banner_click_num_waitfortime"},
               std::pair{"ad_interstitial_click", "ad_interstitial_click_num_waitfortime"}}) {
             // The short name wins when both are given, because its value overwrites the full key.
             // {"ad_banner_click": [30, 3, 60]} ends as {"ad_banner_click_num_waitfortime": [30,
             // 3, 60]}.
             if (auto it = patch.find(alias); it != patch.end()) {
                 patch[key] = *it;
                 patch.erase(alias);
             }
         }
         // Erasing by key returns the number removed, so the line is logged only when the key was
         // there. The rest of the section still counts.
         if (patch.erase("banner_ad_type"))
             QVSdk::QVLog::Info(std::string(ServicesSim::kFileName) +
                                " \"banner_ad_type\" is no longer read: the banner's channel decides");
         // Read once now, so a key of the wrong kind makes the section unreadable here, not at Init.
         platform::ReadJson<Tervalo::AdConfig>(patch.dump());
         // Kept as text rather than as the parsed AdConfig, which could not tell the keys the file
         // gave from those left at their defaults.
         sim.adConfigPatch = patch.dump();
     }},
    {"adNetwork", "rewarded formats fill after 0.5 s, interstitials and banners never",
     [](const Json& j, ServicesSim& sim) {
         std::map<std::string, std::map<std::string, ServicesSim::AdFormatSim>> networks;
         for (const auto& [type, formats] : Object(j).items()) {
             auto& network = networks[type];
             for (const auto& [format, value] : Object(formats).items()) {
                 // One unknown format name drops the whole "adNetwork" section, including the
                 // networks already read.
                 if (std::ranges::find(ServicesSim::kAdFormats, format) == std::end(ServicesSim::kAdFormats))
                     throw JsonError("\"" + format + "\" is no ad format");
                 network[format] = ReadAdFormat(Object(value));
             }
         }
         // Assigning makes the optional present even for an empty object, so "adNetwork": {}
         // switches off the default fills of the rewarded formats.
         sim.adNetwork = std::move(networks);
     }},
    {"consent", "no consent needed, answered from a worker thread after 0.2 s, online",
     [](const Json& j, ServicesSim& sim) {
         ServicesSim::Consent consent;
         Object(j);
         consent.geography = OneOf(j, "geography", consent.geography, {"EEA", "other"});
         consent.answer = OneOf(j, "answer", consent.answer, {"ask", "accept", "reject", "purpose1Off"});
         consent.updateErrors = static_cast<int>(NotNegative(j.value("updateErrors", 0), "updateErrors"));
         consent.formErrors = static_cast<int>(NotNegative(j.value("formErrors", 0), "formErrors"));
         consent.errorCode = j.value("errorCode", consent.errorCode);
         consent.errorMessage = j.value("errorMessage", consent.errorMessage);
         consent.latency = NotNegative(j.value("latency", consent.latency), "latency");
         consent.delivery = ReadDelivery(j, "thread");
         consent.online = j.value("online", true);
         consent.never = OneOf(j, "never", "", {"", "update", "form"});
         consent.deviceId = j.value("deviceId", consent.deviceId);
         sim.consent = std::move(consent);
     }},
    {"platform", "android",
     [](const Json& j, ServicesSim& sim) {
         const std::string name = j.get<std::string>();
         if (name != "android" && name != "desktop") throw JsonError("neither \"android\" nor \"desktop\"");
         sim.platform = name;
     }},
    {"deviceLocale", "the environment's locale",
     [](const Json& j, ServicesSim& sim) { sim.deviceLocale = j.get<std::string>(); }},
    {"installReferrer", "no referrer",
     [](const Json& j, ServicesSim& sim) {
         ServicesSim::InstallReferrer referrer;
         referrer.text = Object(j).value("text", std::string());
         referrer.emptyPolls = j.value("emptyPolls", 0);
         if (referrer.emptyPolls < 0) throw JsonError("emptyPolls is negative");
         sim.installReferrer = std::move(referrer);
     }},
    {"dependencyCheck", "the \"analytics\" member's answer",
     [](const Json& j, ServicesSim& sim) {
         ServicesSim::DependencyCheck check;
         Object(j);
         check.status = OneOf(j, "status", check.status, {"available", "missing", "throw", "never"});
         check.latency = NotNegative(j.value("latency", check.latency), "latency");
         check.delivery = ReadDelivery(j);
         sim.dependencyCheck = std::move(check);
     }},
};

void Complain(const std::string& what) {
    QVSdk::QVLog::Error(std::string(ServicesSim::kFileName) + " " + what);
}

// Text that is not JSON, or whose top level is no object, throws out to Reload. Errors inside a
// section are caught in the loop.
ServicesSim Parse(const std::string& text) {
    const Json j = Json::parse(text);
    if (!j.is_object()) throw JsonError("not an object");
    ServicesSim sim;
    for (const auto& section : kSections) {
        const auto it = j.find(section.name);
        if (it == j.end()) continue;
        // The reader works on a copy, so one that throws half-way leaves nothing behind, while
        // sections read earlier stay in sim.
        ServicesSim attempt = sim;
        try {
            section.read(*it, attempt);
            sim = std::move(attempt);
        } catch (const std::exception& e) {
            Complain(std::string("\"") + section.name + "\" unreadable (" + e.what() +
                     "), using its defaults: " + section.defaults);
        }
    }
    return sim;
}

}  // namespace

// If "adNetwork" describes only admax's interstitial, then admax's banner and every format of
// another type keep fill 0. Without the section, both rewarded formats get fill 1 with the other
// settings at their defaults.
ServicesSim::AdFormatSim ServicesSim::AdFormat(const std::string& type, const std::string& format) const {
    AdFormatSim settings;
    if (adNetwork) {
        if (auto network = adNetwork->find(type); network != adNetwork->end())
            if (auto it = network->second.find(format); it != network->second.end()) settings = it->second;
    } else {
        settings.fill = format == "rewardedInterstitial" || format == "rewardedVideo" ? 1 : 0;
    }
    // "video" still says whether a rewarded video is to be had at all.
    if (format == "rewardedVideo" && !videoReady) settings.fill = 0;
    return settings;
}

// The reverse of ReadDelivery; the names must match the ones accepted there.
const char* ServicesSim::DeliveryName(Delivery delivery) {
    switch (delivery) {
        case Delivery::Inline:
            return "inline";
        case Delivery::Thread:
            return "thread";
        default:
            return "nextFrame";
    }
}

ServicesSim::DependencyCheck ServicesSim::Dependencies() const {
    DependencyCheck check = dependencyCheck.value_or(DependencyCheck{});
    // A service switched off is missing, whatever the check's own section says.
    if (!analytics.available) check.status = "missing";
    return check;
}

std::filesystem::path ServicesSim::DataFolder() {
    if (auto* host = platform::Host::Current()) return host->options().dataDir;
    // The parent of an empty path is again empty, which Reload takes as having no folder.
    return platform::PrefStore::Instance().file().parent_path();
}

const ServicesSim& ServicesSim::Get() {
    // Reload stores defaults before anything else, so Current() holds a value here even when there
    // is no folder or file. A first call made before the data folder is known therefore settles on
    // the defaults until Reload is called again.
    if (!Current()) Reload();
    return *Current();
}

void ServicesSim::Reload() {
    // Also discards the values of an earlier load, so a file that has since been removed or broken
    // does not leave them in force.
    Current() = ServicesSim{};
    const auto folder = DataFolder();
    if (folder.empty()) return;
    const auto path = folder / kFileName;
    std::error_code ec;
    // With the error code this overload does not throw; a path that cannot be queried counts as an
    // absent file and is not reported.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Thrown inside the try so that a file that fails to open gets the same error line as bad
        // JSON. An empty file passes this test and is refused by the parser.
        if (!in) throw JsonError("cannot be read");
        Current() = Parse(text.str());
    } catch (const std::exception& e) {
        Complain(std::string("unreadable, simulated services use their defaults: ") + e.what());
    }
}

}  // namespace Tervalo
