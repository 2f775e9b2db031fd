/*
 * Records the attribution calls in the journal and passes events on to EventSink under the
 * attribution channel. Init also keeps the developer key and marks the service started, which the
 * accessors then report; SendEvent does not depend on that mark.
 */
#include "services/sim/SimAttributionService.h"

#include "services/sim/ServiceJournal.h"

namespace Tervalo {
namespace {
constexpr const char* kService = "attribution";
}

SimAttributionService& SimAttributionService::Instance() {
    static SimAttributionService service;
    return service;
}

void SimAttributionService::StartAdRevenue() {
    ServiceJournal::Call(kService, "StartAdRevenue");
}

void SimAttributionService::Init(const Start& start) {
    // The journal gets kSecret in place of the key, which goes only to devKey_ below.
    ServiceJournal::Call(kService, "Start",
                         {{"devKey", ServiceJournal::kSecret},
                          {"appId", start.appId},
                          {"debug", start.debug ? "true" : "false"},
                          {"conversionData", start.conversionData ? "true" : "false"}});
    devKey_ = start.devKey;
    started_ = true;
}

void SimAttributionService::SendEvent(const std::string& name, const EventSink::Parameters& values) {
    // The name leads the argument list and the event's own values follow in their order.
    ServiceJournal::Arguments arguments{{"name", name}};
    arguments.insert(arguments.end(), values.begin(), values.end());
    ServiceJournal::Call(kService, "SendEvent", std::move(arguments));
    EventSink::Write(EventSink::kAttribution, name, values);
}

}  // namespace Tervalo
