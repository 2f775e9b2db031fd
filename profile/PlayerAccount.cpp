#include "profile/PlayerAccount.h"

#include <algorithm>
#include <limits>
#include <string>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/LogEventManager.h"

namespace Tervalo {

PlayerAccount& PlayerAccount::Current() {
    static PlayerAccount account;
    return account;
}

void PlayerAccount::HoldCoin() {
    *this = PlayerAccount{};
    iCoin = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0);
    coinHeld_ = true;
}

void PlayerAccount::AddCoin(int32_t num) {
    if (!coinHeld_) {
        const int64_t balance = int64_t{QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0)} + num;
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, static_cast<int32_t>(std::clamp<int64_t>(
                                                         balance, 0, std::numeric_limits<int32_t>::max())));
        return;
    }
    const int64_t balance = int64_t{iCoin} + num;
    iCoin = static_cast<int>(std::min<int64_t>(balance, std::numeric_limits<int32_t>::max()));
    if (num > 0) LogEventManager::Instance().CoinLogEvent(iCoin);
    iCoin = std::max(iCoin, 0);
    QVSdk::QVLog::Debug("==updateICoin==" + std::to_string(iCoin));
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, iCoin);
    changeUpdateCoin.Invoke();
}

}  // namespace Tervalo
