#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

// Spins its object about the vertical axis at 100 degrees a second.
class Rotate : public platform::Component {
public:
    static constexpr const char* kTypeName = "Rotate";
    static constexpr float kDegreesPerSecond = 100;
    std::string TypeName() const override { return kTypeName; }

    platform::Vec3 angle{};

    void Start() override;
    void Update() override;
};
