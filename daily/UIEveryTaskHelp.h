#pragma once
#include "foundation/UIViewScaleZeroOneInAnim.h"
#include "platform/scene/Handle.h"

namespace Tervalo {

// The daily challenge's help page; pops in by scale.
class UIEveryTaskHelp : public UIViewScaleZeroOneInAnim {
public:
    static constexpr const char* kViewName = "UIEveryTaskHelp";
    std::string TypeName() const override { return kViewName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    platform::Handle<platform::SceneObject> closeBtn0;
    platform::Handle<platform::SceneObject> closeBtn1;

    void Init() override;
};

}  // namespace Tervalo
