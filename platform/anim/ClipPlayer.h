#pragma once
#include <cstdint>

#include "platform/anim/AnimationClip.h"

namespace platform {

class SceneObject;

// The playback of one clip on one object: its time, the pose written each step and the events passed.
// Started in a frame, it first moves in the next one (as tweens and routines do), so an event at 0 fires
// then. An event handler may stop or restart the player; the rest of that step is dropped.
class ClipPlayer {
public:
    void Start(const AnimationClip* clip, double time = 0);
    // Stops where it is; the pose stays.
    void Stop();
    // Back to the start; a playing clip goes on from there and fires its events again.
    void Rewind();

    const AnimationClip* clip() const { return clip_; }
    bool playing() const { return playing_; }
    double time() const { return time_; }
    // Loops finished so far (a clip without loop counts 1 when it ends).
    int completedLoops() const { return loops_; }

    // Moves by dt, writes the pose on root and fires the events passed. Returns the loops completed in
    // this step. Does nothing in the frame the clip was started.
    int Advance(double dt, SceneObject& root);
    // Clip seconds until the next step may change anything: 0 for the next frame, infinity when stopped.
    double NextChange() const;
    // Tells FrameDemand of it, for a player moving at this speed on real or scaled time.
    void TellNextChange(bool realTime, double speed) const;

private:
    // Fires the events with from < time <= to (from inclusive when fromInclusive); false when a handler
    // stopped or restarted the player.
    bool FireEvents(double from, double to, bool fromInclusive, SceneObject& root);
    const AnimationClip* clip_ = nullptr;
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;  // nothing fired yet since the start or the last loop
    int loops_ = 0;
    int64_t startFrame_ = -1;
    uint64_t generation_ = 0;
};

// Hands an event to the receivers on the object; warns when none knows it.
void DeliverAnimationEvent(SceneObject& object, const AnimationEvent& event);

}  // namespace platform
