#pragma once
#include <functional>
#include <string>
#include <utility>

#include "foundation/QVLog.h"

namespace Tervalo {

// The slot behind a door that a lower layer declares for something a higher layer provides (the shape of
// PlayerSettings): the higher layer hands over a provider at start-up, which is asked on every use; without
// one the door's own fallback answers, and the first such use logs one warning naming what is missing.
template <class Interface>
class Door {
public:
    using Provider = std::function<Interface&()>;

    static void Provide(Provider provider) { Slot() = std::move(provider); }
    static bool IsProvided() { return static_cast<bool>(Slot()); }
    static Interface& Current(Interface& fallback, const char* what) {
        if (auto& provider = Slot()) return provider();
        static bool warned = false;
        if (!warned) {
            warned = true;
            QVSdk::QVLog::Warning(std::string("no ") + what + " provided; using the fallback");
        }
        return fallback;
    }

private:
    static Provider& Slot() {
        static Provider provider;
        return provider;
    }
};

}  // namespace Tervalo
