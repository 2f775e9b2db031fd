#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// One front style of the front picker: its picture, the owned count ("n/52") with its bar, the lock while
// no card of it is owned, the in-use mark, the badge, and the preview button.
class UICardFrontStyleItem : public platform::Component {
public:
    // Called by UICardSkin::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr size_t kDeck = 52;

    platform::Handle<platform::SceneObject> selectedButton;
    platform::Handle<platform::SceneObject> previewButton;
    platform::Handle<platform::SceneObject> selectedImage;
    std::function<void(const std::string&)> selectedCallback;
    std::vector<platform::Handle<platform::SceneObject>> styleImgGo;
    platform::Handle<platform::SceneObject> lockGO;
    platform::Handle<platform::Text> curCardNumText;
    platform::Handle<platform::Image> progressImg;
    platform::Handle<platform::SceneObject> useImg;
    platform::Handle<platform::SceneObject> red;
    std::vector<int> lisCards;
    int iStyle = 0;
    bool selected = false;
    std::string id;

    void SetStyle(int style);
    void SetNum(const std::vector<int>& cards);
    void SetLock(bool locked);
    void SetUse(bool on);
    void SetRed(bool on);
    void SetSelected(bool on);

    void OnSelectedButtonClick();
    void OnPreviewButtonClick();
    void OnLockButtonClick();

    void Awake() override;
};

}  // namespace Tervalo
