#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// One item's cell in the backpack: picture, count, selection frame and new-item badge; the backpack fills
// it and is told of a tap.
class UIBackpackItem : public platform::Component {
public:
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> selectedButton, selectedImage;
    platform::Handle<platform::Image> bgImage;
    std::function<void(const std::string&)> selectedCallback;
    platform::Handle<platform::Text> numberText;
    std::string strName, strType, strContent;
    int32_t eType = 0;
    int32_t iPrice = 0, iSellPrice = 0;
    bool selected = false;
    std::string id;
    platform::Handle<platform::SceneObject> red;

    void Awake() override;
    bool GetSelected() const { return selected; }
    void SetSelected(bool value);
    void SetSelectedImageActive(bool value);
    void SetRed(bool isvalue);
    // Reports the id and sounds; without a listener a tap does nothing.
    void OnSelectedButtonClick();
};

}  // namespace Tervalo
