#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
}

namespace Tervalo {

// The pop-up of a crown won for a date; its animation's default clip is the pop.
class UIGetCrown : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIGetCrown";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    platform::Handle<platform::Animation> ani;

    void Show();
    void Hide();
};

}  // namespace Tervalo
