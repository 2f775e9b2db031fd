#include <algorithm>
#include <limits>
#include <string>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/GameManager.h"
#include "petrooms/PetCoins.h"

namespace Tervalo {
// The pet game pays prizes and sales through PetCoins; the balance lives here while the scene is loaded.
// Installed with the table's doors (TableDoors::Install), explicitly: a static library drops an object file
// nothing names, and with it any installer it holds.
void GameManager::ProvidePetCoins() {
    PetCoins::Provide([](int32_t num) {
        if (!GameManager::Instance) return false;
        GameManager::Instance->AddCoin(num);
        return true;
    });
}

void GameManager::AddCoin(int num) {
    const int64_t balance = int64_t{iCoin} + num;
    iCoin = static_cast<int>(std::min<int64_t>(balance, std::numeric_limits<int32_t>::max()));
    // the coin milestones are reported here, with the new balance, when num > 0 (LogEventManager)
    iCoin = std::max(iCoin, 0);
    QVSdk::QVLog::Debug("==updateICoin==" + std::to_string(iCoin));
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, iCoin);
    _changeUpdateCoin.Invoke();
}

}  // namespace Tervalo
