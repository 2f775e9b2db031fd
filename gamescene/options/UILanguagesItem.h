/*
 * Holds the parts, colours and callback of a language cell, which the picker fills in and the cell
 * reads when tapped.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// One cell of the language picker: the native name, and the mark while selected.
class UILanguagesItem : public platform::Component {
public:
    // The key under which the component is registered.
    static constexpr const char* kTypeName = "UILanguagesItem";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::Text> titleText;
    platform::Handle<platform::SceneObject> selectedImage;
    platform::Handle<platform::SceneObject> button;
    // The language code; the picker compares it with its chosen id to decide which cell is marked.
    std::string id;
    // May be empty, in which case a tap only plays the sound.
    std::function<void(const std::string&)> selectedCallback;
    // Channels run from 0 to 1, so each 0 to 255 value is divided by 255; green 185 becomes about
    // 0.73.
    platform::Color selectColor{133 / 255.f, 185 / 255.f, 53 / 255.f, 1};
    platform::Color unSelectColor{119 / 255.f, 92 / 255.f, 68 / 255.f, 1};
    bool selected = false;

    void Awake() override;
    void OnSelectedButtonClick();
    void SetSelectedImageActive(bool value);
    void SetSelected(bool value);
    bool GetSelected() const { return selected; }
};

}  // namespace Tervalo
