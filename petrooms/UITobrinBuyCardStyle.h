#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}  // namespace platform

namespace Tervalo {

class UITobrinBuyCardStyleItem;

// The purchase list: one tile per style still for sale (back, court samples, price) and the coin balance,
// which follows every change of the balance while the list lives.
class UITobrinBuyCardStyle : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITobrinBuyCardStyle";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kTileTemplate = "Prefabs/UITobrinBuyCardStyleItem";

    platform::Handle<platform::SceneObject> CloseBtn, CloseBtn1;
    platform::Handle<platform::Text> CoinTxt;
    platform::Handle<platform::SceneObject> Parent;
    std::string tilePrefab = kTileTemplate;

    // Built once: one tile per sellable price row, in table order.
    std::vector<platform::Handle<UITobrinBuyCardStyleItem>> uITobrinBuyCardStyleItems;

    static void RegisterTemplateType();

    void Init() override;
    void Layout() override;
    void Refresh() override;
    void OnDestroy() override;
    void RefreshCoin();
    void CloseBtnClick();

private:
    uint64_t coinListener_ = 0;
};

}  // namespace Tervalo
