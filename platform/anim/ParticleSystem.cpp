/*
 * Simulates an effect's particles and builds their quads. Play opens an emission cycle; each step
 * ages and moves the living particles, then emits from the bursts and the steady rate. emitting_
 * covers the emission and playing_ lasts until the last particle is gone, when the stopped notices
 * go out. Disabling the component ends both at once and drops the particles. PopulateMesh only
 * reads what the steps left behind.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/ParticleStoppedReceiver.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/ui/Sprite.h"

namespace platform {

float ParticleSystem::Range(float lo, float hi) {
    // The distribution requires lo <= hi. An empty or reversed range yields lo and draws no random
    // number.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSystem::Play() {
    // An inactive effect does not play (and must not join the stepping it would never leave).
    if (emitting_ || !isActiveAndEnabled()) return;
    // Seeded at the first Play only: a later Play continues the random sequence and does not
    // repeat the first run.
    if (!seeded_) {
        random_.seed(settings.seed);
        seeded_ = true;
    }
    // Only the cycle is reset; particles still alive from an earlier run stay.
    time_ = 0;
    pending_ = 0;
    nextBurst_ = 0;
    emitting_ = true;
    playing_ = true;
    startFrame_ = Time::frameCount();
    // Already joined by OnEnable, so no second entry is made, but Join also asks for the frames
    // the effect now needs.
    AnimationSystem::Instance().Join(this);
}

void ParticleSystem::Stop(bool clear) {
    // playing_ stays set, so remaining particles live out their time and the next step that finds
    // none sends the stopped notice.
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Instance().Join(this);
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // An inactive effect is gone, without a stopped notice.
    emitting_ = false;
    playing_ = false;
    particles_.clear();
    AnimationSystem::Leave(this);
}

void ParticleSystem::Emit(int count) {
    const float deg = std::numbers::pi_v<float> / 180;
    // At the cap the rest of the count is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        Particle p;
        // Degrees from the +x axis, with spread centered on angle: 90 with a spread of 30 gives
        // directions from 75 to 105.
        const float a = (settings.angle + Range(-settings.spread / 2, settings.spread / 2)) * deg;
        const float speed = Range(settings.speedMin, settings.speedMax);
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        // The lower bound keeps PopulateMesh from dividing an age by zero.
        p.lifetime = std::max(1e-3f, Range(settings.lifetimeMin, settings.lifetimeMax));
        p.size = Range(settings.sizeMin, settings.sizeMax);
        particles_.push_back(p);
    }
}

void ParticleSystem::TellNextChange() const {
    if (!playing_) return;
    // Any of these can change something in the very next step: living particles, a pending stopped
    // notice, a start in this frame or a steady rate.
    if (!particles_.empty() || !emitting_ || startFrame_ >= Time::frameCount() || settings.rate > 0) {
        FrameDemand::EveryFrame();
        return;
    }
    // Nothing alive and no steady rate: the next burst or the cycle's end is the next change.
    double next = settings.duration - time_;
    // With duration 2, time 0.5 and the next burst at 1.2, a frame is due in 0.7 s.
    if (nextBurst_ < settings.bursts.size()) next = std::min(next, settings.bursts[nextBurst_].time - time_);
    if (next <= 1e-6) {
        FrameDemand::EveryFrame();
    } else if (realTime) {
        FrameDemand::DueIn(next);
    } else {
        FrameDemand::DueInScaled(next);
    }
}

void ParticleSystem::AnimationStep() {
    if (!playing_ || startFrame_ >= Time::frameCount()) return;
    const bool hadParticles = !particles_.empty();
    const float dt = static_cast<float>(realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so gravity already acts on this step's movement.
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Done before emission, which frees room under the cap. New particles begin at age 0 and first
    // move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission runs cycle by cycle, so a frame across a loop's end emits on both sides of it.
    double remaining = dt;
    while (emitting_ && remaining > 0) {
        const double from = time_;
        const double end = std::min<double>(time_ + remaining, settings.duration);
        // Bursts are taken in list order and must be sorted by time: one listed behind a later
        // burst waits for it.
        while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= end + 1e-6) {
            if (settings.bursts[nextBurst_].time + 1e-6 >= from) Emit(settings.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Fractions carry over between steps: at rate 10 and 0.016 s per frame, 0.16 is added each
        // time, and the seventh step reaches 1.12, emits one and keeps 0.12.
        pending_ += settings.rate * (end - from);
        const int n = static_cast<int>(std::floor(pending_ + 1e-6));
        pending_ -= n;
        Emit(n);
        remaining -= end - from;
        time_ = end;
        if (time_ + 1e-6 < settings.duration) break;
        // A duration of 0 uses up none of remaining, so looping on it would never end.
        if (!settings.loop || settings.duration <= 0) {
            emitting_ = false;
        } else {
            // With duration 1, time 0.95 and dt 0.1, the first round emits for 0.95 to 1 and the
            // next for 0 to 0.05.
            time_ = 0;
            nextBurst_ = 0;
        }
    }
    // The particles moved; an emitter with nothing alive draws nothing.
    if (hadParticles || !particles_.empty()) DrawState::Changed();

    if (!emitting_ && particles_.empty()) {
        // Cleared before the notices, so a handler that calls Play again is not overruled.
        playing_ = false;
        if (onStopped) onStopped();
        std::vector<Component*> components;
        // Collected first, because a receiver may add components while the notices go out.
        for (auto& c : gameObject().components()) components.push_back(c.get());
        for (Component* c : components)
            if (auto* r = dynamic_cast<ParticleStoppedReceiver*>(c)) r->OnParticleSystemStopped();
    }
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
    if (particles_.empty()) return;
    Texture* tex = sprite && sprite->texture() ? sprite->texture().get() : Texture::White().get();
    mesh.texture = tex;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect px = sprite ? sprite->pixelRect() : Rect{0, 0, tw, th};
    // Pixels to texture shares: x 32 and width 64 in a texture 128 wide become 0.25 and 0.5.
    const Rect uv{px.x / tw, px.y / th, px.w / tw, px.h / th};
    for (const auto& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // sizeEnd is a factor on the particle's own size: size 20 with sizeEnd 0.5 is 15 halfway
        // through its life.
        const float size = p.size * Lerp(1.0f, settings.sizeEnd, t);
        const Color c = Lerp(settings.colorStart, settings.colorEnd, t);
        const Color tint{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        // The position is the quad's center, so half the size is taken off for its corner.
        mesh.AddQuad({p.position.x - size / 2, p.position.y - size / 2, size, size}, uv.x, uv.y, uv.xMax(),
                     uv.yMax(), tint);
    }
}

}  // namespace platform
