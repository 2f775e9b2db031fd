#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ItemData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

class UIMapsPetItem;

// How the collection map's three pages differ.
struct MapsPageKind {
    int32_t attributionType = 0;
    // Furniture is listed by the level that unlocks it.
    bool byUnlockLevel = false;
    // The detail picture of an item not owned is grey.
    bool greyUnowned = true;
    // An item not owned tells its unlock level instead of its description.
    bool unlockLevelText = false;
    // The right arrow steps only onto an owned item.
    bool forwardOnlyToOwned = true;
};

// One page of the collection map: every item of its kind as a grid of tiles (owned first), one selected
// item in the detail panel, arrows through the items and a line counting the owned ones.
class UIMapsPage : public platform::Component {
public:
    explicit UIMapsPage(MapsPageKind kind) : kind_(kind) {}
    static void RegisterTemplateTypes();

    platform::Handle<platform::SceneObject> contentTr;
    platform::Handle<platform::Text> desTitleText, desText, getTimeText, progressText;
    platform::Handle<platform::Image> propImg;
    platform::Handle<platform::Button> leftBtn, rightBtn;
    std::vector<ItemData> listItemData;
    std::vector<platform::Handle<UIMapsPetItem>> tiles;
    std::string itemObj;
    std::string currentSelectedId;
    bool nextNoHave = false;
    int32_t index = 0;
    int32_t haveCount = 0;

    const MapsPageKind& kind() const { return kind_; }
    void Start() override;
    void Update() override;
    // Rebuilds the page's tiles and selects the first item; a kind without items leaves the page as it was.
    void UpdateUI();
    void UpdateItemSelected(const std::string& id);
    void OnItemSelected(const std::string& id);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    // The detail beside the grid on a wide screen, above it on a tall one.
    void LayOut(bool landscape);

private:
    void Bind();
    void FillDetail(const UIMapsPetItem& tile);
    MapsPageKind kind_;
    bool bound_ = false;
};

class UIMapsPetUI : public UIMapsPage {
public:
    UIMapsPetUI();
    std::vector<platform::Handle<UIMapsPetItem>>& curPetItems = tiles;
};

class UIMapsFurnitureUI : public UIMapsPage {
public:
    UIMapsFurnitureUI();
    std::vector<platform::Handle<UIMapsPetItem>>& curFurnitureItems = tiles;
};

class UIMapsPropertyUI : public UIMapsPage {
public:
    UIMapsPropertyUI();
    std::vector<platform::Handle<UIMapsPetItem>>& curPropertyItems = tiles;
};

}  // namespace Tervalo
