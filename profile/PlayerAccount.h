#pragma once
#include <cstdint>

#include "platform/ui/Signal.h"

namespace Tervalo {

// The player's coin balance, level, experience and stars. The game scene's controller loads them when it
// wakes and shows them under its own names (GameManager::iCoin, iLevel, ...); anyone may pay into the
// balance. While no scene holds the balance, an amount goes straight to the stored "Coin", never below 0,
// without a flush, so no coin is lost.
struct PlayerAccount {
    int iCoin = 0;
    int iLevel = 0;
    int iTotleExperience = 0;  // experience needed to reach the next level
    int iCurExperience = 0;
    int iCurStar = 0;  // stars toward the star box, never above iTotalStar
    int iTotalStar = 0;

    static PlayerAccount& Current();
    // The scene starts from a fresh account with the balance read from "Coin", and holds it until it lets
    // it go; the level, experience and stars it loads itself.
    void HoldCoin();
    void ReleaseCoin() { coinHeld_ = false; }
    // Adds a signed amount (never below 0, never past the 32-bit range) and stores it; while the balance is
    // held, raises changeUpdateCoin too.
    void AddCoin(int32_t num);
    // A grant whose coins are still on their way on screen: the stored balance takes them now, flushed, so
    // a crash before they land loses none. The held balance takes them when they land (LandGrant), which
    // then stores the same total; a grant made while no scene holds the balance is paid in full at once.
    void StoreGrantAhead(int32_t num);
    void LandGrant(int32_t num);

    // Raised after every change of the held balance.
    static inline platform::Signal<> changeUpdateCoin;

private:
    bool coinHeld_ = false;
    // Granted coins already in the stored balance but not yet in the held one.
    int32_t aheadCoins_ = 0;
};

}  // namespace Tervalo
