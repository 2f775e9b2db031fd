#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// The short hint frame of the home page and the daily-challenge screen: "complete games" for kind 0,
// "still downloading" for any other. The frame is PopFrame, or the object it sits on when none is set.
class UIHomePageDown : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIHomePageDown";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIHomePage::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> PopFrame;
    platform::Handle<platform::Text> popText;

    void ShowPop(int type);
    void ClosePop();
    void Localize();

private:
    platform::SceneObject& Frame();
};

}  // namespace Tervalo
