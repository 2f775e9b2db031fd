#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

// What an effect looks like; a template can carry it as JSON with these field names.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 0;
        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("count", count);
        }
    };
    float duration = 1;  // seconds of emission per cycle
    bool loop = false;
    float rate = 10;  // particles per second
    std::vector<Burst> bursts;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 100, speedMax = 100;  // layout units per second
    float angle = 90;                      // direction of emission in degrees, 90 = up
    float spread = 360;                    // width of the emission cone in degrees
    float gravity = 0;                     // downward pull, units per second squared
    float sizeMin = 20, sizeMax = 20;      // start size in layout units
    float sizeEnd = 1;                     // size at the end of life, as a share of the start size
    Color colorStart = Color::White();
    Color colorEnd = Color::White();
    int maxParticles = 200;
    bool playOnAwake = true;
    uint32_t seed = 1;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("rate", rate);
        v("bursts", bursts);
        v("lifetimeMin", lifetimeMin);
        v("lifetimeMax", lifetimeMax);
        v("speedMin", speedMin);
        v("speedMax", speedMax);
        v("angle", angle);
        v("spread", spread);
        v("gravity", gravity);
        v("sizeMin", sizeMin);
        v("sizeMax", sizeMax);
        v("sizeEnd", sizeEnd);
        v("maxParticles", maxParticles);
        v("playOnAwake", playOnAwake);
        v("seed", seed);
    }
};

// A small sprite emitter drawn as one quad per particle in its layout rectangle's space. Play, Stop,
// and a stopped notice (onStopped, then every ParticleStoppedReceiver on the object) once emission has
// ended and the last particle is gone.
class ParticleSystem : public Graphic, public Animated {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
    };

    std::string TypeName() const override { return "ParticleSystem"; }

    ParticleSettings settings;
    std::shared_ptr<Sprite> sprite;
    bool realTime = false;
    std::function<void()> onStopped;

    // Starts a new emission cycle; nothing when already emitting or inactive.
    void Play();
    // Ends the emission; the particles live out their time, or go at once with clear.
    void Stop(bool clear = false);
    void Clear() {
        if (!particles_.empty()) DrawState::Changed();
        particles_.clear();
    }
    // Emitting or particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void AnimationStep() override;
    bool AnimationRunning() const override { return playing_; }
    void TellNextChange() const override;
    void PopulateMesh(Mesh& mesh) override;
    // Particles do not take the pointer.
    bool RaycastLocal(Vec2) const override { return false; }

private:
    void Emit(int count);
    float Range(float lo, float hi);
    std::vector<Particle> particles_;
    std::mt19937 random_;
    double time_ = 0;
    double pending_ = 0;  // part-particles owed by the rate
    size_t nextBurst_ = 0;
    bool emitting_ = false;
    bool playing_ = false;
    bool seeded_ = false;
    int64_t startFrame_ = -1;
};

}  // namespace platform
