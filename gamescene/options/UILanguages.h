#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class UILanguagesItem;

// The language picker: one cell per supported language under its native name. The marked language is
// applied only when the picker closes, and then _updateLanguages runs.
class UILanguages : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UILanguages";
    // Called by UIOption::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kItemTemplate = "Prefabs/UILanguagesItem";
    std::string TypeName() const override { return kViewName; }

    using UpdateLanguages = std::function<void()>;
    // Subscribers run in subscription order after a switch; each removes itself with its id when its
    // screen ends, so a destroyed screen is never called.
    static uint64_t AddUpdateLanguages(UpdateLanguages handler);
    static void RemoveUpdateLanguages(uint64_t id);

    platform::Handle<platform::SceneObject> gridTrans;
    platform::Handle<platform::SceneObject> closeBtn;
    std::string currentSelectedId;
    std::vector<std::pair<std::string, platform::Handle<UILanguagesItem>>> itemDict;

    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Hide() override;

    void LoadItems();
    void OnItemSelected(const std::string& id);
    void UpdateItemSelected(const std::string& id);
    void OnCloseBtnClick();

private:
    static platform::Signal<>& _updateLanguages();
};

}  // namespace Tervalo
