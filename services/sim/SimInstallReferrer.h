#pragma once
#include <string>

namespace Tervalo {

// Our stand-in for the install-referrer helper of the phone's app part: "getCampaign" answers empty while
// the store has not told the referrer yet ("installReferrer": {"text", "emptyPolls"} of services-sim.json).
// The journal records each ask, never the text: a referrer may carry whatever a link put in it.
class SimInstallReferrer {
public:
    static SimInstallReferrer& Instance();

    // The referrer text, percent-encoded as the store hands it; empty while unknown.
    std::string GetCampaign();

    int polls() const { return polls_; }
    void ResetForTests() { polls_ = 0; }

private:
    int polls_ = 0;
};

}  // namespace Tervalo
