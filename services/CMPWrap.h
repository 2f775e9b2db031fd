#pragma once
#include <functional>

namespace Tervalo {

// Binds the consent manager and its re-ask panel to the game's services and starts consent. The service
// start-up sets OnCheckComplected, then calls Init once per run; every consent completion reaches that
// hook on the frame loop, in the order the manager raised them.
class CMPWrap {
public:
    // (canRequestAds, isReject): whether ads may be requested now, and whether consent was obtained
    // without purpose 1 (the ad manager then takes the regional placements).
    using CheckCompleted = std::function<void(bool canRequestAds, bool isReject)>;

    // Set by the service start-up before Init; a completion while it is unset is dropped.
    static inline CheckCompleted OnCheckComplected;

    // Sets the manager's switches and hooks and starts consent. In the regional mode (GameAdHelper::isRu)
    // no consent is asked and (true, false) is forwarded within the call. A later call only reloads the
    // re-ask rule: the hooks and the one forwarder stay, so there is never a second completion per answer.
    static void Init();

    // A fresh run (tests): the forwarder forgotten, no panel, the hook unset.
    static void ResetForTests();
};

// The tracking-authorisation request of the SDK layer; this platform has none.
class QVTrackingAuthorizationBrigde {
public:
    // Does nothing and never calls the callback.
    static void ReqIDFA(std::function<void(int)> callback);
};

}  // namespace Tervalo
