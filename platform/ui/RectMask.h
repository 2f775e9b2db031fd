#pragma once
// Clips its subtree, drawing and pointer alike, to its own rectangle (screen-aligned bounds).
#include "platform/scene/Component.h"

namespace platform {

class RectMask : public Component {
public:
    std::string TypeName() const override { return "RectMask"; }
};

}  // namespace platform
