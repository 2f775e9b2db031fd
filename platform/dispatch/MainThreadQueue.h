#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Steps handed to the frame loop from any thread: an outside service's answer never reaches game code on
// the thread it came from.
//
// Order: steps run in the order they were posted, once a frame, at the start of the frame (World::Step,
// after the input routing). Nesting: a step posted while the queue drains runs in the next frame, not in
// this drain. Exceptions: a step that throws is one error line; the steps after it still run.
// A post wakes the window host's idle wait (the wake hook, and WaitForPost for the drivers that sleep).
class MainThreadQueue {
public:
    using Step = std::function<void()>;

    static MainThreadQueue& Instance();

    // Any thread.
    void Post(Step step);
    // The frame loop, once a frame.
    void Drain();
    // Any thread.
    size_t Pending() const;
    // Sleeps until a post arrives or the time has passed; true when a step is waiting.
    bool WaitForPost(double seconds);
    // Called after every post, on the posting thread (the window host pushes an event that ends its wait).
    void SetWake(std::function<void()> wake);
    // Drops what waits (tests, and a world that starts afresh).
    void Clear();

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<Step> steps_;
    std::function<void()> wake_;
};

}  // namespace platform
