#pragma once
#include <string>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace Tervalo {

class UITobrinCardStyleItem;

// The card-style shop: the nine styles as tiles (an owned one shows its back and can be previewed, the one
// in use carries the mark, the others are locked), the way home, the daily challenge, the help page and
// the purchase list, whose button shows while a style is left to buy.
class UITobrinCardStyle : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinCardStyle";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kTileTemplate = "Prefabs/UITobrinCardStyleItem";

    // Set in the screen template.
    platform::Handle<platform::SceneObject> HomeBtn, DailyBtn, HelpBtn, PurchaseCardBtn;
    platform::Handle<platform::SceneObject> ItemParent;
    std::string tilePrefab = kTileTemplate;

    // Built once: the nine tiles, index = style.
    std::vector<platform::Handle<UITobrinCardStyleItem>> itemComps;

    // The shop's types and those of the screens it opens (preview, help, purchase list and its dialogs).
    static void RegisterTemplateTypes();

    void Init() override;
    void Layout() override;
    void Refresh() override;

    void HomeBtnClick();
    void DailyBtnClick();
    void HelpBtnClick();
    void PurchaseCardBtnClick();
};

}  // namespace Tervalo
