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

class UICardFrontStyleItem;

// The card-front picker on the front page of the card appearance panel: the five collectable styles with
// their owned cards; a style can be chosen once all 52 of its cards are owned.
class UICardFrontStyle : public platform::Component {
public:
    // Called by UICardSkin::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kItemTemplate = "Prefabs/UICardFrontStyleItem";
    static constexpr int kStyleCount = 5;

    std::shared_ptr<const platform::Json> itemObj;
    platform::Handle<platform::SceneObject> gridTrans;
    std::vector<std::pair<int, platform::Handle<UICardFrontStyleItem>>> itemDict;
    std::string currentSelectedId;

    void RefreshUIData();
    void OnItemSelected(const std::string& id);
    void UpdateItemSelected(const std::string& id);
    UICardFrontStyleItem* ItemOf(int style) const;

    void Awake() override;

private:
    void LoadItems();
};

}  // namespace Tervalo
