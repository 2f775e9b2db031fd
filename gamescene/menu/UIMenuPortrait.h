#pragma once
#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// The menu bar's button row: five buttons placed for the player's hand (a row under the table in portrait,
// a column beside it in landscape) and the auto-complete button, which a wand move hides while it works.
class UIMenuPortrait : public platform::Component {
public:
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();
    std::string TypeName() const override { return "UIMenuPortrait"; }

    platform::Handle<platform::SceneObject> buttonsGo;
    platform::Handle<platform::SceneObject> autoCompleteButton;
    bool showMenu = true;
    std::vector<platform::Handle<platform::SceneObject>> buttonsRight;
    std::array<int, 5> portraitButtonPosRight{-270, -140, 0, 140, 270};
    std::array<int, 5> portraitButtonPosLeft{270, 140, 0, -140, -270};
    bool isShowingAutoCompleteBtn = false;
    // Placed along y (top first for the right hand) when the bar stands as a column.
    bool isColumn = false;

    void Start() override;
    void LayoutMenuButtons();
    void ShowAutoComplete(bool active);
    void HandleMagicMoveStart();
    void HandleMagicMoveEnd();
    void OnAutoCompleteClick();
};

}  // namespace Tervalo
