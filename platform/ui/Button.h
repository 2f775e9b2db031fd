#pragma once
// A click target: its listeners run on a click (press and release on it without a drag) while interactable.
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "Button"; }
    Signal<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform
