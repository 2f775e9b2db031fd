#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/anim/ParticleStoppedReceiver.h"
#include "platform/scene/Component.h"

// Reports the end of the particle effect on its object through a static event.
class ParticleSystemStopAction : public platform::Component, public platform::ParticleStoppedReceiver {
public:
    static constexpr const char* kTypeName = "ParticleSystemStopAction";
    std::string TypeName() const override { return kTypeName; }

    using PSStopAction = std::function<void()>;
    static uint64_t Add_pSStopAction(PSStopAction handler);
    static void Remove_pSStopAction(uint64_t id);

    void OnParticleSystemStopped() override;
};
