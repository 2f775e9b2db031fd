/*
 * Plays a consent service: an update decides whether consent is required, and a form, simulated or
 * on screen, turns Required into Obtained with a string of purposes. Callers request the update
 * first, because the form step passes straight through unless the status is Required. Load reads
 * the saved status and purposes once, on first use, and Save writes them after a change. Answers
 * go through SimDeliver, and the update and the form change the status only when their answer
 * arrives, not when the call is made.
 */
#include "services/sim/SimConsentService.h"

#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/SimStateFile.h"
#include "services/sim/UISimulatedConsentForm.h"

namespace Tervalo {
namespace {

constexpr const char* kMember = "consent";
// The purposes the form asks about, purpose 1 first.
constexpr const char* kAllPurposes = "1111";
constexpr const char* kNoPurposes = "0000";
// One character for one purpose, purpose 1 first: the leading 0 refuses purpose 1 and the three 1s
// accept the rest.
constexpr const char* kPurpose1Off = "0111";

ServiceJournal::Arguments ErrorArguments(const std::optional<SimConsentService::Error>& error) {
    if (!error) return {{"error", "none"}};
    return {{"error", std::to_string(error->code)}, {"message", error->message}};
}

std::optional<SimConsentService::Error> SimulatedError() {
    const auto& sim = ServicesSim::Get().consent;
    return SimConsentService::Error{sim.errorCode, sim.errorMessage};
}

}  // namespace

SimConsentService& SimConsentService::Instance() {
    static SimConsentService service;
    return service;
}

bool SimConsentService::IsOnline() {
    return ServicesSim::Get().consent.online;
}

std::string SimConsentService::DeviceId() {
    return ServicesSim::Get().consent.deviceId;
}

void SimConsentService::RequestConsentInfoUpdate(const RequestParameters& request, Done done) {
    Load();
    const auto& sim = ServicesSim::Get().consent;
    ServiceJournal::Arguments arguments{
        {"underAgeOfConsent", request.tagForUnderAgeOfConsent ? "true" : "false"}};
    if (request.debug) {
        arguments.emplace_back("debugGeography", request.debug->geographyEEA ? "EEA" : "none");
        arguments.emplace_back("testDevices", std::to_string(request.debug->testDeviceHashedIds.size()));
    }
    ServiceJournal::Call(kService, "RequestConsentInfoUpdate", std::move(arguments));
    // Comes before the error count, so a request that is never answered does not use up one of the
    // simulated errors.
    if (sim.never == "update") return;
    std::optional<Error> error;
    // With updateErrors 2 the first two requests fail and the third succeeds. The count lives in
    // memory only, so a new run starts it over.
    if (updatesFailed_ < sim.updateErrors) {
        ++updatesFailed_;
        error = SimulatedError();
    }
    // A debug request can turn the EEA rules on but not off when the simulation already sets them.
    const bool eea = sim.geography == "EEA" || (request.debug && request.debug->geographyEEA);
    SimDeliver(sim.latency, sim.delivery, {kService, "ConsentInfoUpdated", ErrorArguments(error)},
               [this, error, eea, done = std::move(done)] {
                   if (!error) {
                       // Inside the EEA an obtained consent stays and any other status becomes
                       // Required; outside it the status is NotRequired even if consent was given.
                       // So Obtained, then an update outside the EEA, then one inside it ends at
                       // Required and the form is due again. After an error the old status stands.
                       const int status = eea ? (status_ == Obtained ? Obtained : Required) : NotRequired;
                       // The state file is written only when the status really changes.
                       if (status != status_) {
                           status_ = status;
                           Save();
                       }
                   }
                   if (done) done(error);
               });
}

int SimConsentService::ConsentStatus() {
    Load();
    return status_;
}

bool SimConsentService::CanRequestAds() {
    Load();
    // Obtained means that the player answered, not that they agreed: Choose sets it for "0000" as
    // well.
    return status_ == NotRequired || status_ == Obtained;
}

void SimConsentService::Reset() {
    Load();
    ServiceJournal::Call(kService, "Reset");
    // The failure counters are not touched, so simulated errors already used up do not come back.
    status_ = Unknown;
    purposes_.clear();
    Save();
}

std::string SimConsentService::PurposeConsents() {
    Load();
    return purposes_;
}

// The one place where an answer is stored, shared by the automatic answers and the on-screen form.
void SimConsentService::Choose(const std::string& purposes) {
    formOnScreen_ = false;
    status_ = Obtained;
    purposes_ = purposes;
    Save();
}

void SimConsentService::LoadAndShowConsentFormIfRequired(Done done) {
    Load();
    const auto& sim = ServicesSim::Get().consent;
    ServiceJournal::Call(kService, "LoadAndShowConsentFormIfRequired", {{"status", std::to_string(status_)}});
    // This includes Unknown, so asking for the form before an update has been answered reports no
    // error and shows nothing.
    if (status_ != Required) {
        SimDeliver(0, sim.delivery, {kService, "ConsentFormDismissed", {{"form", "none"}}},
                   [done = std::move(done)] {
                       if (done) done(std::nullopt);
                   });
        return;
    }
    if (sim.never == "form") return;
    // A failed form leaves the status at Required, so the next call tries again until formErrors
    // failures are used up.
    if (formsFailed_ < sim.formErrors) {
        ++formsFailed_;
        const auto error = SimulatedError();
        SimDeliver(sim.latency, sim.delivery, {kService, "ConsentFormDismissed", ErrorArguments(error)},
                   [done = std::move(done), error] {
                       if (done) done(error);
                   });
        return;
    }
    if (sim.answer != "ask") {
        const std::string purposes =
            sim.answer == "accept" ? kAllPurposes : (sim.answer == "reject" ? kNoPurposes : kPurpose1Off);
        SimDeliver(sim.latency, sim.delivery,
                   {kService, "ConsentFormDismissed", {{"error", "none"}, {kPurposeConsents, purposes}}},
                   [this, purposes, done = std::move(done)] {
                       // Stored before done runs, so a callback that asks CanRequestAds already
                       // gets true.
                       Choose(purposes);
                       if (done) done(std::nullopt);
                   });
        return;
    }
    // The form loads on the service's side, then waits on screen for the player.
    SimDeliver(sim.latency, sim.delivery, {kService, "ConsentFormLoaded", {}},
               [this, done = std::move(done)] {
                   // done is copied into the form's callback rather than moved, because the
                   // failure path below needs it too.
                   formOnScreen_ = UISimulatedConsentForm::Open([this, done](const std::string& purposes) {
                       Choose(purposes);
                       ServiceJournal::Answer(kService, "ConsentFormDismissed",
                                              {{"error", "none"}, {kPurposeConsents, purposes}}, "player");
                       if (done) done(std::nullopt);
                   });
                   if (formOnScreen_) return;
                   // The status stays Required, since Choose has not run, and the caller gets this
                   // error instead of the configured simulated one.
                   const Error error{-1, "the consent form cannot be shown"};
                   ServiceJournal::Answer(kService, "ConsentFormDismissed", ErrorArguments(error), "inline");
                   if (done) done(error);
               });
}

void SimConsentService::ResetForTests() {
    *this = SimConsentService{};
}

void SimConsentService::Load() {
    if (loaded_) return;
    loaded_ = true;
    try {
        const auto state = SimStateFile::Read(kMember);
        if (state.is_null()) return;
        if (!state.is_object()) throw platform::JsonError("\"consent\" is not an object");
        const int status = state.value("status", static_cast<int>(Unknown));
        // Checked before either member is assigned, so a status out of range leaves the defaults
        // in place.
        if (status < Unknown || status > Obtained) throw platform::JsonError("no consent status");
        purposes_ = state.value(kPurposeConsents, std::string());
        status_ = status;
    } catch (const std::exception& e) {
        // Clears purposes that may have been read before the failure, so they never stand beside
        // an Unknown status.
        purposes_.clear();
        QVSdk::QVLog::Error(std::string(SimStateFile::kFileName) +
                            " unreadable, the simulated consent starts unknown: " + e.what());
    }
}

void SimConsentService::Save() {
    platform::Json state = platform::Json::object();
    state["status"] = status_;
    state[kPurposeConsents] = purposes_;
    std::string error;
    // Writes on each call but logs only the first failure; the choice still holds in memory for
    // this run.
    if (SimStateFile::Write(kMember, std::move(state), error) || saveFailed_) return;
    saveFailed_ = true;
    QVSdk::QVLog::Error("the simulated consent is not kept: " + error);
}

}  // namespace Tervalo
