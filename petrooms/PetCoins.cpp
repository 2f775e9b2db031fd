/*
 * Offers each amount to the installed adder first and changes the stored balance only when that
 * one declines.
 */
#include "petrooms/PetCoins.h"

#include <algorithm>
#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {
namespace {
PetCoins::Adder& Slot() {
    static PetCoins::Adder adder;
    return adder;
}
}  // namespace

void PetCoins::Provide(Adder adder) {
    Slot() = std::move(adder);
}

void PetCoins::AddCoin(int32_t num) {
    // An adder that gives true must have taken the whole amount, since nothing is stored here
    // after it.
    if (auto& adder = Slot(); adder && adder(num)) return;
    static bool warned = false;
    if (!warned) {
        warned = true;
        QVSdk::QVLog::Warning("no game scene for the coins; they go to the stored balance");
    }
    // Summed in 64 bits so that it cannot wrap before the clamp: 2147483647 + 1 is stored as
    // 2147483647, and 5 - 8 as 0.
    const int64_t balance = int64_t{QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0)} + num;
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, static_cast<int32_t>(std::clamp<int64_t>(
                                                     balance, 0, std::numeric_limits<int32_t>::max())));
}

}  // namespace Tervalo
