#include "services/CMPWrap.h"

#include "foundation/QVLog.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

namespace {
bool initialised = false;

void Forward(bool canRequestAds, bool isReject) {
    if (CMPWrap::OnCheckComplected) CMPWrap::OnCheckComplected(canRequestAds, isReject);
}
}  // namespace

void CMPWrap::Init() {
    if (initialised) return;
    initialised = true;
    // Until the consent manager answers, consent counts as not required: ads may start at once.
    // An information line: nothing has failed, and the terminal shows errors.
    QVSdk::QVLog::Info("CMPWrap.Init: no consent service yet, ads allowed");
    Forward(true, false);
}

void CMPWrap::ResetForTests() {
    initialised = false;
    OnCheckComplected = nullptr;
}

void QVTrackingAuthorizationBrigde::ReqIDFA(std::function<void(int)>) {}

}  // namespace Tervalo
