#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}

namespace Tervalo {

// The timed hint frame of the home page and the daily screen: a line in a bubble, shown and hidden by
// its screen.
class UIHomePageDown : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIHomePageDown";
    std::string TypeName() const override { return kTypeName; }
    static constexpr int kUnlockWins = 5;
    platform::Handle<platform::Text> popText;

    // Type 0: the games still needed to unlock ("tobrin_Complete game unlocks."); any other type: the
    // resources are still downloading. Both with {0} = 5.
    static void RegisterTemplateType();
    void ShowPop(int type);
    void ClosePop();
};

}  // namespace Tervalo
