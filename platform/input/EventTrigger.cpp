#include "platform/input/EventTrigger.h"

namespace platform {

void EventTrigger::OnPointerClick(PointerEventData& /*e*/) {
    // A copy: an action may replace the list.
    const std::vector<Entry> now = triggers;
    for (const Entry& entry : now)
        if (entry.eventID == Type::PointerClick && entry.callback) entry.callback();
}

}  // namespace platform
