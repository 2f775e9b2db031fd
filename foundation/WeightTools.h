#pragma once
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tervalo {

// Weighted random choice over (item, weight) pairs: an item comes up with probability weight / sum.
// One uniform draw r in [0, 1) per call; the first item whose running total reaches r * sum wins (a draw
// exactly on a boundary goes to the earlier item); when none does, the first item. An empty list throws
// std::out_of_range.
class WeightTools {
public:
    template <class T>
    static T WeightedRandomChoice(const std::vector<std::pair<T, int>>& choices) {
        return ChoiceForDraw(choices, FreshDraw());
    }
    template <class T>
    static T WeightedRandomChoice(const std::vector<std::pair<T, float>>& choices) {
        return ChoiceForDraw(choices, FreshDraw());
    }
    // The same choice with draws from the caller's generator (a seeded one gives a repeatable sequence).
    template <class T, class W, class Generator>
    static T WeightedRandomChoice(const std::vector<std::pair<T, W>>& choices, Generator& generator) {
        return ChoiceForDraw(choices, Draw(generator));
    }

    // The item that the draw r picks. Integer weights add up in 64 bits (large weights must not overflow),
    // decimal weights in single precision.
    template <class T, class W>
    static T ChoiceForDraw(const std::vector<std::pair<T, W>>& choices, double r) {
        static_assert(std::is_same_v<W, int> || std::is_same_v<W, float>, "weights are int or float");
        using Sum = std::conditional_t<std::is_same_v<W, int>, int64_t, float>;
        if (choices.empty()) throw std::out_of_range("WeightedRandomChoice: empty list");
        Sum sum = 0;
        for (auto& c : choices) sum += c.second;
        const double target = r * static_cast<double>(sum);
        Sum running = 0;
        for (auto& c : choices) {
            running += c.second;
            if (target <= static_cast<double>(running)) return c.first;
        }
        return choices.front().first;
    }

    // A uniform double in [0, 1). The standard distribution may round up to 1 on some generators; such a
    // draw is taken as the largest value below 1.
    template <class Generator>
    static double Draw(Generator& generator) {
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
        return r < 1.0 ? r : std::nextafter(1.0, 0.0);
    }

private:
    // A generator of its own per call, seeded from a per-thread source seeded once from the OS.
    static double FreshDraw() {
        thread_local std::mt19937_64 seeds(std::random_device{}());
        std::mt19937_64 generator(seeds());
        return Draw(generator);
    }
};

}  // namespace Tervalo
