#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// One tile of the table-background picker: the backdrop picture and the mark while it is the choice.
class UIBackdropItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIBackdropItem";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> selectedButton;
    platform::Handle<platform::SceneObject> selectedImage;
    platform::Handle<platform::Image> bgImage;
    std::function<void(const std::string&)> selectedCallback;
    bool selected = false;
    std::string id;

    void AddListener();
    void OnSelectedButtonClick();
    void SetSelected(bool value);
    bool GetSelected() const { return selected; }
    void SetSelectedImageActive(bool value);
};

}  // namespace Tervalo
