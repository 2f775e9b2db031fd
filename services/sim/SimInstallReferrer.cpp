/*
 * Answers each ask for the referrer text inline and journals only whether the answer was empty.
 */
#include "services/sim/SimInstallReferrer.h"

#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"

namespace Tervalo {

SimInstallReferrer& SimInstallReferrer::Instance() {
    static SimInstallReferrer referrer;
    return referrer;
}

std::string SimInstallReferrer::GetCampaign() {
    ServiceJournal::Call("installReferrer", "getCampaign");
    const auto& sim = ServicesSim::Get().installReferrer;
    // The count rises before the comparison: with emptyPolls at 2, asks one and two get an empty
    // text and the third gets the referrer.
    const bool known = ++polls_ > sim.emptyPolls;
    const std::string text = known ? sim.text : std::string();
    ServiceJournal::Answer("installReferrer", "getCampaign", {{"empty", text.empty() ? "true" : "false"}},
                           "inline");
    return text;
}

}  // namespace Tervalo
