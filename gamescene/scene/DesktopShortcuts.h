#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace Tervalo {

// Keyboard commands for a desktop player until the in-game menu offers them: new deal, undo, hint, the
// draw mode and the orientation. The host's key events are queued here and run in the next Update.
class DesktopShortcuts : public platform::Component {
public:
    enum class Command { NewDeal, Undo, Hint, ToggleDrawMode, ToggleOrientation, Back };

    static void Press(Command command);

    void Update() override;
    static void Run(Command command);

private:
    static inline std::vector<Command> pending_;
};

}  // namespace Tervalo
