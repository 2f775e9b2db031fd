#pragma once
#include <string>

#include "petrooms/UITobrinShowCardStyle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
}  // namespace platform

namespace Tervalo {

// One tile of the card-style shop: the style's back when owned (a tap opens the preview there), else the
// lock cover; the mark when the style is in use. Template "Prefabs/UITobrinCardStyleItem".
class UITobrinCardStyleItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UITobrinCardStyleItem";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<platform::SceneObject> Btn, SelectGo, LockBgGo;
    platform::Handle<platform::Image> BgImage;

    int itemIndex = 0;
    UITobrinShowCardStyle::UITobrinShowCardStyleData uiData;

    static void RegisterTemplateType();

    void Init(int style);
    void Refresh();
    void BtnClick();
};

}  // namespace Tervalo
