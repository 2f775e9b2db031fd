#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class Animator;
}

namespace Tervalo {

// A room dog's idle actions: one of 17 numbered actions played through the dog's animator, watched until
// its end state is 80 % through, then told to every listener of the one completion event.
class DogAnimator : public platform::Component {
public:
    static constexpr int kActions = 17;
    static constexpr float kOverAt = 0.8f;
    // The end state of each action, 1 to 17.
    static const std::array<std::string_view, kActions>& EndStates();

    using DogAniCompleteEvent = platform::Signal<>;
    static inline DogAniCompleteEvent _dogAniCompleteEvent;

    bool isStartAni = false;

    void Start() override;
    void Update() override;
    // An action outside 1 to 17 sets its flag but watches nothing.
    void StartAni(int index);
    static bool PlayWasOver(const platform::Animator& animator, std::string_view name);
    int index() const { return _index; }
    const std::string& endState() const { return endAniName; }

private:
    platform::Handle<platform::Animator> _animator;
    int _index = 0;
    std::string endAniName;
};

}  // namespace Tervalo
