#pragma once
#include <cstdint>
#include <random>

namespace Tervalo {

// The game's one random engine for the random choices of play (prizes, ad draws, ids): seeded once from the
// OS, or from --seed so a run can be repeated; tests seed it to pin a draw.
class GameRandom {
public:
    using Engine = std::mt19937_64;
    static Engine& Get() { return engine(); }
    static void Seed(uint64_t seed) { engine().seed(seed); }
    // A whole number in [low, high], both ends included.
    static int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine()); }

private:
    static Engine& engine() {
        static Engine e{std::random_device{}()};
        return e;
    }
};

}  // namespace Tervalo
