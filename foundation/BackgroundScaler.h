#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

// Makes a background picture cover the whole canvas with its proportions kept, overflowing one way.
// Fitted once, when its object starts.
class BackgroundScaler : public platform::Component {
public:
    static constexpr const char* kTypeName = "BackgroundScaler";
    std::string TypeName() const override { return kTypeName; }

    platform::Canvas* BackgroundCanvas = nullptr;
    platform::RectTransform* backgroundImage = nullptr;
    bool isUseScale = false;

    void Start() override;
    void UpdateBackgroundSize();
};
