#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class UICardWinAniItem;

// The win-animation picker on the third page of the card appearance panel, in the back picker's pattern:
// owned animations first, the one in use marked, a tap on an owned one stores it.
class UICardWinAni : public platform::Component {
public:
    // Called by UICardSkin::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kItemTemplate = "Prefabs/UICardWinAniItem";
    static constexpr const char* kPictureFolder = "Texture/WinTexture/";

    std::shared_ptr<const platform::Json> itemObj;
    platform::Handle<platform::SceneObject> gridTrans;
    std::vector<std::pair<std::string, platform::Handle<UICardWinAniItem>>> itemDict;
    std::string currentSelectedId;

    static const std::vector<std::string>& WinAniList();

    void RefreshUIData();
    void OnItemSelected(const std::string& id);
    void UpdateItemSelected(const std::string& id);
    UICardWinAniItem* ItemOf(const std::string& id) const;

    void Awake() override;

private:
    void LoadItems();
};

}  // namespace Tervalo
