#pragma once

namespace platform {

// A component told when the particle effect on its object has stopped: emission over and every particle
// gone.
class ParticleStoppedReceiver {
public:
    virtual ~ParticleStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

}  // namespace platform
