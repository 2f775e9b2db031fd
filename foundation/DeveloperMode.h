#pragma once

namespace Tervalo {

// The one switch for developer aids (the developer panel, test keys): on only when the program was
// started with --developer, so a player's default run never reaches them.
class DeveloperMode {
public:
    static bool Enabled() { return enabled_; }
    // app/main.cpp sets it from the command line; tests set and clear it.
    static void Set(bool on) { enabled_ = on; }

private:
    static inline bool enabled_ = false;
};

}  // namespace Tervalo
