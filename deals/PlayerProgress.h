#pragma once
#include "foundation/Door.h"

namespace Tervalo {

// The player's deal counters the choice of deals reads (PlayerManager, in the game scene, provides them at
// start-up). Without a provider they read as a new player's (no deal played, the guide on) with one warning.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;
    // Deals started, of every kind.
    virtual int GetPlayTime() = 0;
    // Classic and winnable deals started.
    virtual int GetClassicPlayTime() = 0;
    // The first-games guide holds.
    virtual bool IsPlayGuide() = 0;
    // Stores the player's statistics (a classic deal's layout counts it as played).
    virtual void SaveStatistics() = 0;

    static void Provide(Door<PlayerProgress>::Provider provider) {
        Door<PlayerProgress>::Provide(std::move(provider));
    }
    static PlayerProgress& Current();
};

}  // namespace Tervalo
