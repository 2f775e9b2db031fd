#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// The older win animation: the foundation cards fly off one by one as firework cards, with firework
// music, until the skip button or the last card ends it.
class GameWinAnim : public platform::Component {
public:
    static constexpr const char* kTag = "GameWinAnim";
    static constexpr double kCardGap = 0.5;
    static constexpr double kEndWait = 0.1;

    std::string TypeName() const override { return "GameWinAnim"; }

    // Built on the table root with the template's container, skip button, tip and firework source.
    static GameWinAnim* Create(platform::SceneObject* root);
    static GameWinAnim* Find();

    std::function<void()> winAnimCallback;
    platform::Handle<platform::SceneObject> cardAnimGo;
    platform::Handle<platform::SceneObject> skipButton;
    platform::Handle<platform::SceneObject> skipTip;
    bool animStart = false;
    platform::Handle<platform::AudioSource> fireworksMusic;
    std::vector<std::vector<int>> cardIds;

    void Start() override;
    void SetFireworksMusicOn(bool on);
    void StartWaterWaveAnim();
    void StartFireworkAnim();
    void OnSkipClick() { Skip(); }
    void Skip();
    bool CanAnim();
    const std::vector<std::vector<int>>& GetAnimCardIds();

private:
    platform::Routine DoStartFireworkAnim();
};

}  // namespace Tervalo
