#pragma once
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The player profile. So far only the count of deals started, which the deal writes into its trace.
class PlayerManager : public SingletonComponent<PlayerManager> {
public:
    static constexpr const char* kObjectName = "PlayerManager";

    int PlayTime = 0;
};

}  // namespace Tervalo
