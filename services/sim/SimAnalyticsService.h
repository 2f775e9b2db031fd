#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/GameDate.h"
#include "services/sim/EventSink.h"
#include "services/sim/SimStateFile.h"

namespace Tervalo {

// Our stand-in for the analytics service's SDK: its dependency check, its event sink and its
// remote-configuration facility, steered by "services-sim.json" ("analytics", "fetch", "remote").
//
// The active remote values and the time of the last fetch persist in the "remoteConfig" member of
// "services-state.json" (SimStateFile): an unreadable file is one error line and an empty state. Answers
// reach the game on the frame loop (SimDeliver); every call and answer is in the ServiceJournal.
class SimAnalyticsService {
public:
    static constexpr const char* kStateFile = SimStateFile::kFileName;

    static SimAnalyticsService& Instance();

    // Whether the service can run on this device, answered on the frame loop as "dependencyCheck" says;
    // throws when the check cannot start, and never answers when the simulation says so.
    enum class DependencyStatus { Available, Missing };
    static const char* DependencyStatusName(DependencyStatus status);
    void CheckDependencies(std::function<void(DependencyStatus)> done);

    // One event to the service. Throws when the simulation fails on the name; nothing is received then.
    void LogEvent(const std::string& name, const EventSink::Parameters& parameters);

    // --- Remote configuration ---
    enum class TaskState { Completed, Faulted, Canceled };
    enum class FetchStatus { Success, Failure, Pending, NoFetchYet };
    enum class FailureReason { None, Error, Throttled };
    struct FetchInfo {
        FetchStatus status = FetchStatus::NoFetchYet;
        FailureReason reason = FailureReason::None;
        GameDate fetchTime{};
        GameDate throttledEndTime{};
    };
    using FetchDone = std::function<void(TaskState)>;
    using ActivateDone = std::function<void(TaskState, bool activated)>;

    // Values for keys the active set lacks; the call is not answered.
    void SetDefaults(const std::map<std::string, std::string>& defaults);
    // A fetch that may be answered from values fetched less than cacheExpiration seconds before.
    void Fetch(double cacheExpirationSeconds, FetchDone done);
    // The record of the last fetch. Throws when the simulation says reading it fails.
    FetchInfo LastFetchInfo();
    // Makes the fetched values active; activated is false when they already were.
    void Activate(ActivateDone done);
    // The active value of the key, else its default, else the empty text.
    std::string Value(const std::string& key);

    // A fresh run (tests): forgets what is in memory; the state file is read again on next use.
    void ResetForTests();

private:
    void Load();
    void Save();

    bool loaded_ = false;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;  // fetched, not yet active
    std::optional<GameDate> lastFetch_;
    std::map<std::string, std::string> defaults_;
    FetchInfo info_;
    bool saveFailed_ = false;
};

}  // namespace Tervalo
