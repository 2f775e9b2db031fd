#pragma once
#include <string>
#include <vector>

#include "foundation/DogCardStyleUnlockCoinData.h"
#include "petrooms/UITobrinBuyVerify.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Tervalo {

// One style for sale: its back, sample faces and price; a tap asks for confirmation.
// Template "Prefabs/UITobrinBuyCardStyleItem".
class UITobrinBuyCardStyleItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UITobrinBuyCardStyleItem";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<platform::Image> CardBackImg;
    std::vector<platform::Handle<platform::Image>> CardImgs;
    platform::Handle<platform::Text> PriceTxt;
    platform::Handle<platform::SceneObject> BuyBtn;

    DogCardStyleUnlockCoinData configData;
    UITobrinBuyVerify::UITobrinBuyVerifyData uITobrinBuyVerifyData;

    static void RegisterTemplateType();
    // The preview's face names (UITobrinShowCardStyleItem::GetTextureName).
    static std::string GetTextureName(int Color, int Rank, int Style);

    void Init(const DogCardStyleUnlockCoinData& row);
    // Hides the tile once its style is owned; nothing shows it again.
    void Refresh();
    void BuyBtnClick();
    int32_t Style() const { return configData.iD + 1; }
};

}  // namespace Tervalo
