#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Gui.h"

namespace QVSdk {

// A frame-rate readout measured over half a second of real time.
class ShowFPS : public platform::Component, public platform::GuiDrawer {
public:
    static constexpr const char* kTypeName = "ShowFPS";
    std::string TypeName() const override { return kTypeName; }

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

    // "FPS:" and the rate with two decimals.
    std::string Label() const;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace QVSdk
