#include "services/AdManager.h"

#include "foundation/QVLog.h"

namespace Tervalo {

void AdManager::RequestInterstitial() {
    QVSdk::QVLog::Info("AdManager RequestInterstitial");
}

void AdManager::RequestRewardedInterstitial() {
    QVSdk::QVLog::Info("AdManager RequestRewardedInterstitial");
}

}  // namespace Tervalo
