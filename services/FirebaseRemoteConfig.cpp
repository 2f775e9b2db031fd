/*
 * Runs each remote-configuration fetch as a race between the service's answer and a timer routine,
 * which share one Attempt. A successful fetch passes through FetchComplete and Activated; every
 * path ends in Finish, where the done flag turns the later finisher into a no-op. Defaults and
 * value reads go straight to the service.
 */
#include "services/FirebaseRemoteConfig.h"

#include <cstdio>
#include <memory>

#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/QVLog.h"
#include "platform/routine/Routine.h"
#include "services/sim/SimAnalyticsService.h"

namespace QVSdk {
namespace {

using Service = Tervalo::SimAnalyticsService;

// One fetch under way. Its callback is called once: by the fetch's end or by the time-out, whichever
// comes first.
struct Attempt {
    RemoteConfigFetchCallback callback;
    // Set once the fetch has succeeded; it only selects which line the time-out logs.
    bool activating = false;
    bool done = false;
};

void Finish(Attempt& attempt, bool result) {
    if (attempt.done) return;
    // Set before the callback runs, so nothing the callback triggers can finish this attempt a
    // second time.
    attempt.done = true;
    if (attempt.callback) attempt.callback(result);
}

void Info(const std::string& text) {
    QVLog::Info(RemoteConfigItem::Moudle, text);
}

// Drops the fraction and lets hours run past 24: 3725.9 gives "01:02:05" and 90000 gives
// "25:00:00".
std::string HoursMinutesSeconds(double seconds) {
    const long long total = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// The start-up must not wait for ever on a service that never answers.
platform::Routine TimeOut(std::shared_ptr<Attempt> attempt) {
    // The routine holds its own shared pointer, so the attempt outlives this wait even when the
    // service has already dropped its callbacks.
    co_await platform::WaitRealSeconds{FirebaseRemoteConfig::kTimeout};
    if (attempt->done) co_return;
    Info(attempt->activating ? " Activation failed." : " Fetch timed out.");
    Finish(*attempt, false);
}

// Success depends on the task state alone; the activated flag is only logged, so a completed
// activation that passes false still reports true.
void Activated(Attempt& attempt, const Service::FetchInfo& info, Service::TaskState state, bool activated) {
    if (attempt.done) return;
    if (state != Service::TaskState::Completed) {
        Info(" Activation failed.");
        Finish(attempt, false);
        return;
    }
    Info(" Remote data loaded and ready (last fetch time " +
         Tervalo::GameDates::ToDateTimeText(info.fetchTime) + ")." +
         " , ActivateFetched = " + (activated ? "True" : "False"));
    Finish(attempt, true);
}

void FetchComplete(const std::shared_ptr<Attempt>& attempt, Service::TaskState state) {
    if (attempt->done) return;
    // This switch only logs. The result is decided by the last-fetch status read below.
    switch (state) {
        case Service::TaskState::Canceled:
            Info(" Fetch canceled.");
            break;
        case Service::TaskState::Faulted:
            Info(" Fetch encountered an error.");
            break;
        case Service::TaskState::Completed:
            Info(" Fetch completed successfully!");
            break;
    }
    auto& service = Service::Instance();
    Service::FetchInfo info;
    try {
        info = service.LastFetchInfo();
    } catch (const std::exception& e) {
        QVLog::Error(RemoteConfigItem::Moudle,
                     std::string("Cannot reach the remote configuration instance: ") + e.what());
        Finish(*attempt, false);
        return;
    }
    switch (info.status) {
        case Service::FetchStatus::Success:
            attempt->activating = true;
            // The lambda owns the attempt and a copy of info, because it may run after this
            // function has returned.
            service.Activate([attempt, info](Service::TaskState s, bool activated) {
                Activated(*attempt, info, s, activated);
            });
            // Leaves without finishing: falling through to the end would report false before the
            // activation has answered.
            return;
        case Service::FetchStatus::Failure:
            // Any other reason logs nothing here but still reports false below.
            if (info.reason == Service::FailureReason::Throttled)
                Info(" Fetch throttled until " + Tervalo::GameDates::ToDateTimeText(info.throttledEndTime));
            else if (info.reason == Service::FailureReason::Error)
                Info(" Fetch failed for unknown reason");
            break;
        case Service::FetchStatus::Pending:
            Info(" Latest Fetch call still pending.");
            break;
        default:
            break;
    }
    Finish(*attempt, false);
}

}  // namespace

void FirebaseRemoteConfig::SetDefaultRemoteConfig(const std::map<std::string, std::string>& defaults) {
    Service::Instance().SetDefaults(defaults);
}

std::string FirebaseRemoteConfig::StringValue(const std::string& key) {
    return Service::Instance().Value(key);
}

void FirebaseRemoteConfig::FetchDataAsync(double cacheExpirationSeconds) {
    Info("Fetching emoteConfig data... fetchDataCache = " + HoursMinutesSeconds(cacheExpirationSeconds));
    auto attempt = std::make_shared<Attempt>();
    attempt->callback = fetchCallback;
    // The timer starts before the fetch and covers the activation too: a fetch that takes 7 of the
    // 10 seconds leaves 3 for activating.
    Tervalo::EventManager::Instance().StartRoutine(TimeOut(attempt));
    Service::Instance().Fetch(cacheExpirationSeconds,
                              [attempt](Service::TaskState state) { FetchComplete(attempt, state); });
}

}  // namespace QVSdk
