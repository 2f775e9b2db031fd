#pragma once
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The player profile. For now only the deal counters that the choice of deals reads.
class PlayerManager : public SingletonComponent<PlayerManager> {
public:
    static constexpr const char* kObjectName = "PlayerManager";

    int PlayTime = 0;         // deals started, of every kind
    bool PlayGuide = true;    // the first-games guide is still on
    int ClassicPlayTime = 0;  // classic and winnable deals started

    // The guide holds until two deals have been started or the flag has been cleared by a win.
    bool IsPlayGuide() const { return PlayGuide && PlayTime < 2; }

protected:
    void Init() override;
};

}  // namespace Tervalo
