#pragma once
#include <string>

#include "foundation/EventManager.h"
#include "foundation/UIDialog.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// Three previews (table backdrop, card front, card back), each opening its picker; the previews follow the
// pickers' change messages, shown or hidden. No screen of the game opens it.
class UITheme : public UIDialog {
public:
    static constexpr const char* kViewName = "UITheme";
    std::string TypeName() const override { return kViewName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::Image> backdropImage, frontStyleImage, backStyleImage;
    platform::Handle<platform::SceneObject> backdropButton, frontStyleButton, backStyleButton;

    void Init() override;
    void Refresh() override;
    void OnDestroy() override;

    void OnBackdropCellClick();
    void OnFontStyleCellClick();
    void OnBackStyleCellClick();
    void UpdateBackdropIcon();
    void UpdateCardBackIcon();
    void UpdateCardFrontIcon();

private:
    void AddListener();
    EventManager::ListenerId backdropListener_{}, backListener_{}, frontListener_{};
};

}  // namespace Tervalo
