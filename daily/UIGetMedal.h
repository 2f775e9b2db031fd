#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// The pop-up of a month medal won: one look per medal, in medal order.
class UIGetMedal : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIGetMedal";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    platform::Handle<platform::Animation> ani;
    std::vector<platform::Handle<platform::SceneObject>> medalList;

    void Show(int index);
    void Hide();
};

}  // namespace Tervalo
