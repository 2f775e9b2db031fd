/*
 * Journals the start-up call, then keeps both keys in one shared object; the journal entry gets a
 * fixed mark or "none" in place of the secret key.
 */
#include "services/sim/SimGameAnalytics.h"

#include "services/sim/ServiceJournal.h"

namespace Tervalo {

SimGameAnalytics& SimGameAnalytics::Instance() {
    static SimGameAnalytics service;
    return service;
}

void SimGameAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
    ServiceJournal::Call(
        "gameAnalytics", "Initialize",
        {{"gameKey", gameKey}, {"secretKey", secretKey.empty() ? "none" : ServiceJournal::kSecret}});
    initialized_ = true;
    gameKey_ = gameKey;
    secretKey_ = secretKey;
}

}  // namespace Tervalo
