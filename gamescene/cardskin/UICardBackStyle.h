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

class UICardBackStyleItem;

// The card-back picker on the back page of the card appearance panel: one item per back of the list, owned
// backs first, the back in use marked; a tap on an owned back makes it the player's back.
class UICardBackStyle : public platform::Component {
public:
    // Called by UICardSkin::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kItemTemplate = "Prefabs/UICardBackStyleItem";
    static constexpr const char* kAtlas = "SpriteAtlas/Cards";

    std::shared_ptr<const platform::Json> itemObj;
    platform::Handle<platform::SceneObject> gridTrans;
    // Back id -> item, in list order.
    std::vector<std::pair<std::string, platform::Handle<UICardBackStyleItem>>> itemDict;
    std::string currentSelectedId;

    void RefreshUIData();
    void OnItemSelected(const std::string& id);
    void UpdateItemSelected(const std::string& id);
    UICardBackStyleItem* ItemOf(const std::string& id) const;

    void Awake() override;

private:
    void LoadItems();
};

}  // namespace Tervalo
