#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/UIDialog.h"
#include "platform/scene/Handle.h"

namespace Tervalo {

class UIBackdropItem;

// The table-background picker: a tile per backdrop of the settings model's list; the marked one is stored
// when the dialog starts to close.
class UIBackdrop : public UIDialog {
public:
    static constexpr const char* kViewName = "UIBackdrop";
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kItemTemplate = "Prefabs/UIBackdropItemTobrin";
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::SceneObject> gridTrans;
    std::vector<std::pair<std::string, platform::Handle<UIBackdropItem>>> itemDict;
    std::string currentSelectedId;

    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void OnClose() override;

    void LoadItems();
    void UpdateItemSelected(const std::string& id);
    void OnItemSelected(const std::string& id);
};

}  // namespace Tervalo
