#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// One item's tile on a collection map page: its picture, the lock mark of an item never seen as got, the
// selection frame and the new-item badge.
class UIMapsPetItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UIMapsPetItem";
    static constexpr const char* kAtlas = "SpriteAtlas/BackpackImg";
    static void RegisterTemplateType();

    platform::Handle<platform::Image> petImage, selectImage;
    platform::Handle<platform::SceneObject> selectedButton;
    std::string sPetImage;
    std::function<void(const std::string&)> selectedCallback;
    std::string strDes;
    int32_t lockLevel = 0;
    std::string strName, strGetTime;
    platform::Handle<platform::SceneObject> lockGo;
    bool isHave = false;
    bool selected = false;
    std::string id;
    platform::Handle<platform::SceneObject> red;

    // The picture from the atlas; an owned item is recorded as seen. A picture the atlas lacks leaves the
    // tile without one and records nothing.
    void Awake() override;
    void SetImage(const std::string& sImage, bool ishave);
    // Whether the item was once shown as got ("MapGetItemID").
    bool isLock() const;
    void SetRed(bool isvalue);
    void SetSelected(bool value);
    void SetSelectedImageActive(bool value);
    void OnSelectedButtonClick();
};

}  // namespace Tervalo
