#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Tervalo {

class MedalIconAnimGo_MissonPanel;

// The pool of medal icons: idle ones wait inactive under PoolParent, flying ones sit under
// ShowingAnimParent. Icons are made from the template PrefabGo and never destroyed.
class MedalIconAnimPanel_MissonPanel : public platform::Component {
public:
    static constexpr const char* kTypeName = "MedalIconAnimPanel_MissonPanel";
    std::string TypeName() const override { return kTypeName; }

    platform::Handle<platform::SceneObject> PoolParent;
    platform::Handle<platform::SceneObject> ShowingAnimParent;
    std::string PrefabGo = "Prefabs/MedalIconAnimGo_MissonPanel";

    void InitPool();
    void CreatePool(int count);
    // An icon moved under ShowingAnimParent and activated; a new one when none is idle. Nothing when the
    // holders or the template are missing (one error line).
    MedalIconAnimGo_MissonPanel* GetAnimGo();
    // Lands every flight at once.
    void HidePanelCleanShowingAnimGO();
};

}  // namespace Tervalo
