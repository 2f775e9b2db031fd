#pragma once
#include <functional>
#include <string>

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
class TemplateContext;
}  // namespace platform

namespace Tervalo {

// One card back of the back picker: its picture, the lock shade and lock button over a back not owned (they
// take the taps), the selection frame with the in-use mark, and the badge of a newly won back.
class UICardBackStyleItem : public platform::Component {
public:
    // Called by UICardSkin::RegisterTemplateTypes; the win-animation item reads the same fields.
    static void RegisterTemplateType();
    static void ReadTemplateFields(UICardBackStyleItem& c, const platform::Json& j,
                                   const platform::TemplateContext& ctx);

    platform::Handle<platform::SceneObject> selectedButton;
    platform::Handle<platform::SceneObject> lockButton;
    platform::Handle<platform::SceneObject> selectedImage;
    platform::Handle<platform::Image> bgImage;
    std::function<void(const std::string&)> selectedCallback;
    platform::Handle<platform::SceneObject> mask;
    platform::Handle<platform::SceneObject> red;
    platform::Handle<platform::SceneObject> useImg;
    bool selected = false;
    std::string id;

    void SetCardMask(bool locked);
    bool IsMasked() const;
    void SetRed(bool on);
    void SetSelected(bool on);
    bool GetSelected() const { return selected; }
    void SetSelectedImageActive(bool on);
    // The in-use mark alone (a refresh moves it without the selection frame).
    void SetUse(bool on);

    virtual void OnSelectedButtonClick();
    void OnLockButton();

    void Awake() override;

    // The lock message of the card appearance screens.
    static void ShowLockMessage();
};

}  // namespace Tervalo
