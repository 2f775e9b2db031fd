#pragma once

namespace Tervalo {

// The pet's needs over time. For now only the start of its countdown, a logged step until the needs exist.
class PetStateManager {
public:
    static void StartInit();
};

}  // namespace Tervalo
