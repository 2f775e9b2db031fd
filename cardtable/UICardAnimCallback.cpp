/*
 * Matches an event's function name exactly to one of four handlers; a known name returns true even
 * when its callback is unset, any other false.
 */
#include "cardtable/UICardAnimCallback.h"

namespace Tervalo {

bool UICardAnimCallback::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.function == "OnShakeStop") {
        OnShakeStop();
    } else if (event.function == "OnFlipStop") {
        OnFlipStop();
    } else if (event.function == "OnJumpStop") {
        OnJumpStop();
    } else if (event.function == "MagicMoveShow") {
        MagicMoveShow();
    } else {
        return false;
    }
    return true;
}

}  // namespace Tervalo
