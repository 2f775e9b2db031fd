#pragma once
#include <vector>

#include "gamescene/complete/WinAnim.h"
#include "platform/math/Math.h"

namespace Tervalo {

// A wave of card copies along one path: the last copy sets off first, each earlier one 0.06 s after the
// one behind it.
class WaterWaveAnim : public WinAnim {
public:
    static constexpr double kStagger = 0.06;

    WaterWaveAnim(const std::vector<Card*>& tableCards, platform::SceneObject* parent,
                  std::vector<platform::Vec3> path);
    void StartAnim() override;
    // Seconds each copy takes along the path.
    static double Duration(size_t pathPoints);

    std::vector<platform::Handle<Card>> cards;
    int cardCount = 0;
    std::vector<platform::Vec3> path;

private:
    static void CleanCards(const std::vector<platform::Handle<Card>>& copies);
};

}  // namespace Tervalo
