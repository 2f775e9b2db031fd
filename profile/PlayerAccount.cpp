/*
 * Keeps two views of one coin balance: the in-memory one a scene shows and the stored one that
 * survives a restart. HoldCoin has to run before iCoin means anything; until then AddCoin works on
 * the store alone. While the balance is held, the stored value is kept at iCoin plus aheadCoins_,
 * capped at the 32-bit maximum. StoreGrantAhead raises aheadCoins_, and LandGrant moves that
 * amount into iCoin through AddCoin.
 */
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

// Resets every instance field, so level, experience and stars must be loaded after this call.
// Listeners of changeUpdateCoin stay connected because the signal is static.
void PlayerAccount::HoldCoin() {
    *this = PlayerAccount{};
    // A stored balance below 0 (a damaged store) shows and spends as 0.
    iCoin = std::max(QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0), 0);
    // Must follow the reset above, which clears the flag.
    coinHeld_ = true;
    // The stored balance already holds every grant paid ahead.
    aheadCoins_ = 0;
}

void PlayerAccount::StoreGrantAhead(int32_t num) {
    if (!coinHeld_) {
        // AddCoin writes the store without a flush here; the Save at the end covers both branches.
        AddCoin(num);
    } else {
        aheadCoins_ = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{aheadCoins_} + num, 0, std::numeric_limits<int32_t>::max()));
        // With iCoin 100 and a grant of 50, the store gets 150 while iCoin stays 100 until
        // LandGrant(50).
        QVSdk::QVPlayerPrefs::SetInt(
            PrefsKey::Coin, static_cast<int32_t>(std::clamp<int64_t>(int64_t{iCoin} + aheadCoins_, 0,
                                                                     std::numeric_limits<int32_t>::max())));
    }
    QVSdk::QVPlayerPrefs::Save();
}

void PlayerAccount::LandGrant(int32_t num) {
    // Caps the landing at what is still outstanding, so landing a grant twice, or after HoldCoin
    // has already read it from the store, adds nothing.
    const int32_t landed = std::clamp(num, 0, aheadCoins_);
    // Subtract before AddCoin, which stores iCoin + aheadCoins_: in the other order a grant of 50
    // on 100 would store 200 instead of 150.
    aheadCoins_ -= landed;
    if (coinHeld_ && landed > 0) AddCoin(landed);
}

void PlayerAccount::AddCoin(int32_t num) {
    if (!coinHeld_) {
        const int64_t balance = int64_t{QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0)} + num;
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, static_cast<int32_t>(std::clamp<int64_t>(
                                                         balance, 0, std::numeric_limits<int32_t>::max())));
        return;
    }
    // The sum is made in 64 bits so that a large grant is capped instead of overflowing; a spend
    // beyond the balance ends at 0 below.
    const int64_t balance = int64_t{iCoin} + num;
    iCoin = static_cast<int>(std::min<int64_t>(balance, std::numeric_limits<int32_t>::max()));
    if (num > 0) LogEventManager::Instance().CoinLogEvent(iCoin);
    iCoin = std::max(iCoin, 0);
    QVSdk::QVLog::Debug("==updateICoin==" + std::to_string(iCoin));
    // Adding aheadCoins_ keeps a pending grant through a spend: with iCoin 100 and 50 ahead,
    // spending 30 leaves iCoin 70 and stores 120.
    QVSdk::QVPlayerPrefs::SetInt(
        PrefsKey::Coin, static_cast<int32_t>(std::min<int64_t>(int64_t{iCoin} + aheadCoins_,
                                                               std::numeric_limits<int32_t>::max())));
    // Raised last, so listeners find both iCoin and the stored balance already updated.
    changeUpdateCoin.Invoke();
}

}  // namespace Tervalo
