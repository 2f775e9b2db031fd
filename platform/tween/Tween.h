#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;
class Component;
class TweenManager;
class Sequence;

using TweenId = uint64_t;
enum class LoopType { Restart, Yoyo };

// One running animation of a value over time. Made by the Tweens functions, owned by the tween manager
// (or by the sequence it was added to), and stepped once per frame after the routines. A tween made in a
// frame first moves in the next frame, so even a zero-length tween completes on a later frame.
// The reference handed out stays valid until the tween has ended: keep its id() to kill it later.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenId id() const { return id_; }

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops < 0 repeats without end. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time ignores the time scale (menus that run while the game is stopped).
    Tween& SetRealTime(bool real = true);
    // What KillTarget matches; helpers set it to the object they move.
    Tween& SetTarget(const void* target);
    // The tween dies (without completing) once the linked object or component is destroyed.
    Tween& SetLink(Handle<SceneObject> object);
    Tween& SetLink(Handle<Component> component);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    const void* target() const { return target_; }
    Ease ease() const { return ease_; }
    float delay() const { return static_cast<float>(delay_); }
    float duration() const { return static_cast<float>(duration_); }
    int loops() const { return loops_; }
    bool realTime() const { return realTime_; }
    // Neither completed nor killed.
    bool IsActive() const { return !completed_ && !killed_; }
    bool IsComplete() const { return completed_; }
    // Seconds gathered since the tween began, delay included.
    double elapsed() const { return elapsed_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

protected:
    explicit Tween(double duration);
    // Called once, when the delay has passed: read start values here.
    virtual void Begin() {}
    // Show the state at loopTime in [0, duration] of one loop, played backwards when reversed.
    virtual void Render(double loopTime, bool reversed) = 0;
    // A restart loop goes back to its beginning (sequences rewind their parts).
    virtual void RestartLoop() {}
    void SetDuration(double d) { duration_ = d < 0 ? 0 : d; }
    // The share of the loop shown, 0 to 1, counted from the far end when reversed (a zero-length loop is 1).
    double Fraction(double loopTime, bool reversed) const {
        const double f = duration_ > 0 ? loopTime / duration_ : 1.0;
        return reversed ? 1 - f : f;
    }

private:
    friend class TweenManager;
    friend class Sequence;
    // Moves to a total time (delay included); fires callbacks. Used for stepping and nested playback.
    void GotoTime(double total);
    void Advance(double dt) { GotoTime(elapsed_ + dt); }
    // Jumps to the end: end values, OnUpdate, OnComplete once.
    void Finish();
    bool LinkAlive() const;
    void Rewind();  // back before the start, for a sequence restarting a loop

    TweenId id_ = 0;
    int64_t createdFrame_ = 0;
    double duration_ = 0;
    double delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int currentLoop_ = 0;
    bool realTime_ = false;
    bool begun_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    const void* target_ = nullptr;
    Handle<SceneObject> linkObject_;
    Handle<Component> linkComponent_;
    bool linkedObject_ = false;
    bool linkedComponent_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace platform
