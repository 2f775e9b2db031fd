#pragma once
#include <string>
#include <vector>

#include "foundation/MissonData.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class ArtNumbers;

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

class MissonDataController;
class UIMissonPanel;

// One row of the missions screen: the mission's points on a medal badge, its progress, its text, and the
// claim button or the claimed mark. Template "Prefabs/UIMissonPanelScrollItem".
class UIMissonPanelScrollItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIMissonPanelScrollItem";
    static constexpr const char* kClaimReadySprite = "Texture/UI/UI-Button-Green";
    static constexpr const char* kClaimNotReadySprite = "Texture/UI/UI-Button-Grey";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<::ArtNumbers> artNumbers;
    platform::Handle<platform::Slider> slider;
    platform::Handle<platform::Text> numberTxt;
    platform::Handle<platform::Text> descText;
    platform::Handle<platform::SceneObject> medalIconGo;
    platform::Handle<platform::SceneObject> completeGo;
    platform::Handle<platform::SceneObject> GetBtn;
    std::vector<platform::Handle<platform::SceneObject>> points;

    MissonData configData;
    MissonDataController* missonDataController = nullptr;
    UIMissonPanel* uiPanel = nullptr;

    void Init(const MissonData& row, MissonDataController& book, UIMissonPanel& screen);
    void Refresh();
    void RefreshBtn();
    // Claims the mission when it is finished and not yet claimed; false otherwise.
    bool GetActivity();
    void GetBtnClick();
    std::vector<platform::Vec3> GetPointsV3Array() const;

private:
    bool IsClaimed();
    // A missing text key is reported once per row, not at every refresh.
    bool textKeyReported_ = false;
};

}  // namespace Tervalo
