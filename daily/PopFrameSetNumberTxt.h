#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DailyAwardStruct.h"
#include "foundation/MissonActivityBoxData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace Tervalo {

// A prize pop frame: a row of prize slots, each an icon and its "x{0}" amount, filled from an
// activity-chest row. One slot per text; the sprites are indexed by award type.
class PopFrameSetNumberTxt : public platform::Component {
public:
    static constexpr const char* kTypeName = "PopFrameSetNumberTxt";
    std::string TypeName() const override { return kTypeName; }

    std::vector<platform::Handle<platform::Text>> texts;
    std::vector<platform::Handle<platform::Image>> iconImgs;
    std::vector<std::shared_ptr<platform::Sprite>> rewartTypeIcons;

    void SetTxts(const MissonActivityBoxData& data);

protected:
    // Slot i shows prize i; prizes beyond the slots are left out, slots beyond the prizes are hidden.
    void FillSlots(const std::vector<std::pair<DailyAwardStruct, float>>& prizes);
};

}  // namespace Tervalo
