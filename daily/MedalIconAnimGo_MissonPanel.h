#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

class ArtNumbers;

namespace Tervalo {

// One medal icon that flies along a curve to a counter and then goes back to its pool's idle holder.
// Template "Prefabs/MedalIconAnimGo_MissonPanel": the medal with its digits.
class MedalIconAnimGo_MissonPanel : public platform::Component {
public:
    static constexpr const char* kTypeName = "MedalIconAnimGo_MissonPanel";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<::ArtNumbers> ArtNumbers;
    platform::Handle<platform::SceneObject> poolParent;
    double pathTweenDur = 0.8;

    void SetStartPosition(float x, float y, float z);
    // Flies through the points, then to end (world positions), along a Catmull-Rom curve at an even pace;
    // on landing runs the callback, deactivates the icon and puts it back under poolParent.
    void StartAnim(const std::vector<platform::Vec3>& path, platform::Vec3 end,
                   std::function<void()> callback);
    // Ends a running flight at once, with its landing.
    void HideGo();
    void SetNumber(int number);
    void SetPoolParent(platform::SceneObject* holder);
    bool IsFlying() const { return sequence != 0; }

private:
    platform::TweenId sequence = 0;
    bool digitsReady_ = false;
};

}  // namespace Tervalo
