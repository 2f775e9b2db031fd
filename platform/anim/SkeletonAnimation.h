#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonData.h"
#include "platform/scene/Component.h"

namespace platform {

// A stand-in for a 2D skeletal animation player: named animations play on numbered tracks (higher
// tracks drawn over lower ones), each track with a current animation and a queue. Switches are instant
// (no mixing). Entries are owned by their track: a pointer handed out lives until the entry is replaced
// or cleared.
class SkeletonAnimation : public Component, public Animated {
public:
    struct TrackEntry {
        int track = 0;
        std::string animation;  // "<empty>" for an empty animation
        const AnimationClip* clip = nullptr;
        bool loop = false;
        double duration = 0;   // one pass
        double trackTime = 0;  // seconds played; negative while its delay runs
        // Runs each time the animation reaches its end (every loop when looping).
        std::function<void(TrackEntry&)> complete;

    private:
        friend class SkeletonAnimation;
        double startAfter = 0;       // queued: seconds of the previous entry before this one starts
        bool afterNextLoop = false;  // queued behind a loop: starts at its next loop end
        int completions = 0;
        int64_t startFrame = -1;
    };

    std::string TypeName() const override { return "SkeletonAnimation"; }

    void SetSkeletonData(const SkeletonData* data) { data_ = data; }
    const SkeletonData* skeletonData() const { return data_; }
    float timeScale = 1;
    // Every entry's completion, after the entry's own handler.
    std::function<void(TrackEntry&)> onComplete;

    // Replaces the track's animation and queue; nullptr (with a warning) for an unknown name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry: delay > 0 is seconds after that entry starts; delay <= 0 starts
    // at its end (its next loop end when it loops) plus delay. On an empty track it starts after delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    // An entry that changes nothing for mixDuration seconds, then completes.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    size_t queued(int track) const;

    void OnEnable() override { AnimationSystem::Instance().Join(this); }
    void OnDisable() override { AnimationSystem::Leave(this); }
    void AnimationStep() override;
    // A looping clip that holds its pose between keys steps at its keys, not every frame.
    void TellNextChange() const override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    std::unique_ptr<TrackEntry> Make(int track, std::string name, const AnimationClip* clip, double duration,
                                     bool loop);
    TrackEntry* Set(std::unique_ptr<TrackEntry> entry);
    TrackEntry* Add(std::unique_ptr<TrackEntry> entry, float delay);
    const AnimationClip* Find(std::string_view name) const;
    Track& TrackAt(int track);
    void StepTrack(Track& t, double dt);
    // Track seconds until the track's next step may change anything.
    static double NextChange(const Track& t);
    const SkeletonData* data_ = nullptr;
    std::vector<Track> tracks_;
    // Replaced entries wait here until the step ends: a completion handler may replace its own entry.
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    uint64_t generation_ = 0;
    bool stepping_ = false;
};

}  // namespace platform
