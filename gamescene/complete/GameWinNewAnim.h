#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// The win animation of the player's choice over the table: the foundation cards hide under a mask while
// the figure "EndAction/CardAni<n>", textured with the front style in use, plays once; its end or the skip
// button hides the table's 52 and runs winAnimCallback.
class GameWinNewAnim : public platform::Component {
public:
    static constexpr const char* kTag = "GameWinNewAnim";
    static constexpr const char* kTemplatePrefix = "EndAction/CardAni";
    static constexpr const char* kAnimation = "animation";
    static constexpr float kTimeScale = 0.6f;
    static constexpr const char* kTexturePrefix = "EndAction/Action";
    static constexpr const char* kTextureName = "/FangKuai";

    std::string TypeName() const override { return "GameWinNewAnim"; }

    // The scene's animation, built on the table root with the template's container, skip button, tip and
    // mask; nullptr outside the game scene.
    static GameWinNewAnim* Create(platform::SceneObject* root);
    static GameWinNewAnim* Find();
    // The animation number of a win-animation id: its last character as a digit, else 0.
    static int AnimNumber(const std::string& id);
    // The figures' card sheet of a front style: "EndAction/Action<style>/FangKuai".
    static std::string TexturePath(int style);

    std::function<void()> winAnimCallback;
    std::vector<std::vector<int>> cardIds;
    bool animStart = false;
    platform::Handle<platform::SceneObject> cardAnimGo;
    platform::Handle<platform::SceneObject> skipButton;
    platform::Handle<platform::SceneObject> skipTip;
    platform::Handle<platform::SceneObject> maskGO;
    platform::Handle<platform::SceneObject> go;

    void Start() override;
    void StartGameWinAnim();
    void OnSkipClick();
    bool CanAnim();
    const std::vector<std::vector<int>>& GetAnimCardIds();

private:
    void Skip();
    void ShowSkip(bool shown);
    platform::Routine HideFoundationCards();
    platform::Routine PlayAnim();
    bool wired_ = false;
};

}  // namespace Tervalo
