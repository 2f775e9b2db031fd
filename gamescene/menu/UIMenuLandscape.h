#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// A second row component that places itself for the player's hand and drives an auto-complete button of
// its own, for templates that carry it. The game's bar works through UIMenuPortrait in both orientations.
class UIMenuLandscape : public platform::Component {
public:
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();
    std::string TypeName() const override { return "UIMenuLandscape"; }

    platform::Handle<platform::SceneObject> buttonsGo;
    platform::Handle<platform::SceneObject> startAnim;
    platform::Handle<platform::SceneObject> autoCompleteButton;

    void Start() override;
    void LayoutMenuButtons();
    void ShowAutoComplete(bool active);
    void OnAutoCompleteClick();
    void ShowStartAnim(bool pause);
};

}  // namespace Tervalo
