#pragma once
#include <string>
#include <vector>

#include "foundation/DogFoodLevelConfigData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}  // namespace platform

namespace Tervalo {

class TobrinFoodDataController;

// One level of the dog-food ladder: its badge (locked or unlocked), its prize with the count, and over the
// prize a lock (a later level), a frame (the next level) or the collected mark (an unlocked level).
// Template "Prefabs/UIDogFoodCollectionScrollItem".
class UIDogFoodCollectionScrollItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIDogFoodCollectionScrollItem";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<platform::SceneObject> bgLockGO, bgUnlockGo;
    platform::Handle<platform::SceneObject> lockItemGo, getedItemGo, normalItemGo;
    platform::Handle<platform::SceneObject> lockLevelGo, unlockLevelGo;
    platform::Handle<platform::Text> levelTxt, unlockLevelTxt;
    // Prize icons by prize kind, each with an optional child text "NumberTxt".
    std::vector<platform::Handle<platform::SceneObject>> propertyGos;
    platform::Handle<platform::SceneObject> getBtn;

    DogFoodLevelConfigData configData;
    TobrinFoodDataController* tobrinFoodDataController = nullptr;

    static void RegisterTemplateType();

    void Init(const DogFoodLevelConfigData& row);
    void SetState();
    // Pays an unlocked level whose prize is not claimed yet; a locked or claimed level does nothing.
    void GetBtnClick();
};

}  // namespace Tervalo
