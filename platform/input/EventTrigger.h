#pragma once
// A list of actions run on pointer events of its object; so far the click, the one a backdrop needs.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {

class EventTrigger : public Component, public IPointerClickHandler {
public:
    enum class Type { PointerClick };
    struct Entry {
        Type eventID = Type::PointerClick;
        std::function<void()> callback;
    };
    std::string TypeName() const override { return "EventTrigger"; }
    std::vector<Entry> triggers;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform
