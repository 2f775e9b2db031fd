#pragma once
// Fades and switches off the pointer for a whole subtree.
#include <cstring>

#include "platform/render/DrawState.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component, public DrawState::Watched {
public:
    std::string TypeName() const override { return "CanvasGroup"; }
    float alpha = 1.0f;
    // Off: the widgets below ignore presses (they still block what lies under them).
    bool interactable = true;
    // Off: the pointer passes through the subtree to what lies below.
    bool blocksRaycasts = true;
    // On: groups above this one have no effect below it.
    bool ignoreParentGroups = false;

    bool DrawFieldsChanged() override {
        const bool changed =
            std::memcmp(&alpha, &seenAlpha_, sizeof alpha) != 0 || ignoreParentGroups != seenIgnore_;
        seenAlpha_ = alpha;
        seenIgnore_ = ignoreParentGroups;
        return changed;
    }

private:
    float seenAlpha_ = 1.0f;
    bool seenIgnore_ = false;
};

}  // namespace platform
