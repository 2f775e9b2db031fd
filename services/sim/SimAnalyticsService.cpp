/*
 * Plays an analytics and remote-configuration service whose outcomes come from ServicesSim
 * settings. Remote values move through three stages: Fetch copies the simulated set into fetched_,
 * Activate moves that into active_, and Value reads active_ before defaults_. The methods that
 * touch these values call Load first, which reads the state file once, and changes to fetched or
 * active values are written back by Save. State changes happen during the call itself; SimDeliver
 * only carries the answer.
 */
#include "services/sim/SimAnalyticsService.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/SimStateFile.h"

namespace Tervalo {
namespace {

constexpr const char* kAnalyticsService = "analytics";
constexpr const char* kRemoteService = "remoteConfig";

const char* TaskName(SimAnalyticsService::TaskState state) {
    switch (state) {
        case SimAnalyticsService::TaskState::Faulted:
            return "faulted";
        case SimAnalyticsService::TaskState::Canceled:
            return "canceled";
        default:
            return "completed";
    }
}

// Builds the whole map before returning it, so a throw part way leaves the caller's values alone.
std::map<std::string, std::string> ReadValues(const platform::Json& j) {
    if (!j.is_object()) throw platform::JsonError("a value set is not an object");
    std::map<std::string, std::string> values;
    for (auto& [key, value] : j.items()) values[key] = value.get<std::string>();
    return values;
}

platform::Json WriteValues(const std::map<std::string, std::string>& values) {
    platform::Json j = platform::Json::object();
    for (const auto& [key, value] : values) j[key] = value;
    return j;
}

}  // namespace

SimAnalyticsService& SimAnalyticsService::Instance() {
    static SimAnalyticsService service;
    return service;
}

const char* SimAnalyticsService::DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableMissing";
}

void SimAnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    ServiceJournal::Call(kAnalyticsService, "CheckDependencies");
    const auto check = ServicesSim::Get().Dependencies();
    // A throw here, like the "never" case below, leaves a call in the journal with no answer, and
    // done is not run.
    if (check.status == "throw") throw std::runtime_error("the simulated analytics service cannot check");
    if (check.status == "never") return;
    // A status other than "available" that gets this far counts as Missing.
    const auto status = check.status == "available" ? DependencyStatus::Available : DependencyStatus::Missing;
    SimDeliver(check.latency, check.delivery,
               {kAnalyticsService, "CheckDependencies", {{"status", DependencyStatusName(status)}}},
               [done = std::move(done), status] {
                   if (done) done(status);
               });
}

void SimAnalyticsService::LogEvent(const std::string& name, const EventSink::Parameters& parameters) {
    ServiceJournal::Arguments arguments{{"name", name}};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    // Journaled before the refusal check, so a refused event still shows as a call though it never
    // reaches EventSink.
    ServiceJournal::Call(kAnalyticsService, "LogEvent", std::move(arguments));
    if (ServicesSim::Get().analytics.failOn.contains(name))
        throw std::runtime_error("the simulated analytics service refused " + name);
    EventSink::Write(EventSink::kAnalytics, name, parameters);
}

void SimAnalyticsService::SetDefaults(const std::map<std::string, std::string>& defaults) {
    Load();
    ServiceJournal::Call(kRemoteService, "SetDefaults", {defaults.begin(), defaults.end()});
    // Replaces the earlier defaults as a whole: a key given last time but absent now has no
    // default any more. Defaults are not part of what Save writes.
    defaults_ = defaults;
}

void SimAnalyticsService::Fetch(double cacheExpirationSeconds, FetchDone done) {
    Load();
    const auto& sim = ServicesSim::Get();
    ServiceJournal::Call(
        kRemoteService, "Fetch",
        {{"cacheExpiration", std::to_string(static_cast<long long>(cacheExpirationSeconds))}});
    const auto& status = sim.fetch.status;
    // Leaves before info_ is touched, so LastFetchInfo keeps reporting the fetch before this one.
    if (status == "never") return;
    const GameDate now = GameDates::Now();
    TaskState state = TaskState::Completed;
    if (status == "success") {
        // The shorter of the two windows wins. With an expiration of 3600 and cacheSeconds of 600,
        // a fetch made 700 seconds ago is too old, as 700 is not below 600, and the values are
        // taken again. An expiration of 0 always fetches anew.
        const double window = std::min(cacheExpirationSeconds, sim.fetch.cacheSeconds);
        // The now >= *lastFetch_ test matters when the clock has been set back: the negative age
        // would otherwise be below the window and count as cached.
        const bool cached = lastFetch_ && now >= *lastFetch_ &&
                            std::chrono::duration<double>(now - *lastFetch_).count() < window;
        if (!cached) {
            fetched_ = sim.remote;
            lastFetch_ = now;
            Save();
        }
        // A cached fetch also succeeds, with the time of the earlier fetch. It does not refill
        // fetched_, so if those values were already activated, the next Activate reports activated
        // false.
        info_ = {FetchStatus::Success, FailureReason::None, *lastFetch_, {}};
    } else if (status == "failure") {
        // Failures keep the time of the last successful fetch, or a default GameDate when there
        // has been none.
        info_ = {FetchStatus::Failure, FailureReason::Error, lastFetch_.value_or(GameDate{}), {}};
        state = TaskState::Faulted;
    } else if (status == "throttled") {
        const auto end = now + std::chrono::seconds(static_cast<long long>(sim.fetch.throttleSeconds));
        info_ = {FetchStatus::Failure, FailureReason::Throttled, lastFetch_.value_or(GameDate{}), end};
        state = TaskState::Faulted;
    } else if (status == "pending") {
        // The task itself completes here; only the fetch record says Pending, so a caller has to
        // read LastFetchInfo to tell this from success.
        info_ = {FetchStatus::Pending, FailureReason::None, lastFetch_.value_or(GameDate{}), {}};
    } else if (status == "canceled") {
        // A canceled task leaves info_ as the previous fetch set it.
        state = TaskState::Canceled;
    }
    SimDeliver(sim.FetchLatency(), sim.fetch.delivery, {kRemoteService, "Fetch", {{"task", TaskName(state)}}},
               [done = std::move(done), state] {
                   if (done) done(state);
               });
}

SimAnalyticsService::FetchInfo SimAnalyticsService::LastFetchInfo() {
    ServiceJournal::Call(kRemoteService, "LastFetchInfo");
    if (ServicesSim::Get().fetch.status == "throw")
        throw std::runtime_error("the simulated remote configuration has no instance");
    return info_;
}

void SimAnalyticsService::Activate(ActivateDone done) {
    Load();
    const auto& sim = ServicesSim::Get();
    ServiceJournal::Call(kRemoteService, "Activate");
    if (sim.fetch.activation == "never") return;
    TaskState state = TaskState::Completed;
    bool activated = false;
    if (sim.fetch.activation == "fail") {
        // The fetched values stay in fetched_, so a later Activate that does not fail can still
        // apply them.
        state = TaskState::Faulted;
    } else if (fetched_) {
        active_ = std::move(*fetched_);
        // A moved-from optional still holds a value, so without the reset the next Activate would
        // count as activated again and overwrite active_ with the moved-from map.
        fetched_.reset();
        activated = true;
        Save();
    }
    SimDeliver(0, sim.fetch.delivery,
               {kRemoteService,
                "Activate",
                {{"task", TaskName(state)}, {"activated", activated ? "true" : "false"}}},
               [done = std::move(done), state, activated] {
                   if (done) done(state, activated);
               });
}

// Values that are fetched but not yet activated are not looked at, so a fetch alone changes
// nothing here. An active value that is empty still hides the default.
std::string SimAnalyticsService::Value(const std::string& key) {
    Load();
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

void SimAnalyticsService::ResetForTests() {
    *this = SimAnalyticsService{};
}

void SimAnalyticsService::Load() {
    if (loaded_) return;
    // Set before the read, so an unreadable file is reported once and not tried again on each
    // call.
    loaded_ = true;
    try {
        const auto remote = SimStateFile::Read("remoteConfig");
        if (remote.is_null()) return;
        if (!remote.is_object()) throw platform::JsonError("\"remoteConfig\" is not an object");
        // Everything is parsed into locals and assigned only at the end, so an error in a later
        // member cannot leave half of the state loaded.
        auto active = ReadValues(remote.value("active", platform::Json::object()));
        std::optional<std::map<std::string, std::string>> fetched;
        if (auto it = remote.find("fetched"); it != remote.end()) fetched = ReadValues(*it);
        std::optional<GameDate> fetchTime;
        if (auto it = remote.find("fetchTime"); it != remote.end())
            fetchTime = GameDate{std::chrono::seconds(it->get<long long>())};
        active_ = std::move(active);
        fetched_ = std::move(fetched);
        lastFetch_ = fetchTime;
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(std::string(kStateFile) +
                            " unreadable, the simulated services start empty: " + e.what());
    }
}

void SimAnalyticsService::Save() {
    platform::Json remote = platform::Json::object();
    remote["active"] = WriteValues(active_);
    // An empty optional is left out of the file, and Load takes the missing member as no value. An
    // empty map is still written, so "fetched but empty" survives a restart.
    if (fetched_) remote["fetched"] = WriteValues(*fetched_);
    if (lastFetch_) remote["fetchTime"] = lastFetch_->time_since_epoch().count();
    std::string error;
    // The write comes first in the condition, so it is tried on each save; saveFailed_ only
    // silences the error line after the first failure.
    if (SimStateFile::Write("remoteConfig", std::move(remote), error) || saveFailed_) return;
    saveFailed_ = true;
    QVSdk::QVLog::Error("the simulated services' state is not kept: " + error);
}

}  // namespace Tervalo
