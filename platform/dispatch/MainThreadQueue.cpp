/*
 * Passes work between threads through one vector under a mutex. Post appends and then wakes the
 * sleeper, while Drain takes the whole batch and runs it; hooks and steps are called with the
 * mutex released, so they may use the queue themselves.
 */
#include "platform/dispatch/MainThreadQueue.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/log/HostLog.h"

namespace platform {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Step step) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        steps_.push_back(std::move(step));
        // Copied under the lock because SetWake may replace the hook from another thread.
        wake = wake_;
    }
    posted_.notify_all();
    if (wake) wake();
}

void MainThreadQueue::Drain() {
    std::vector<Step> now;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves steps_ empty, so a step that posts again fills the next batch and not
        // the one being run.
        now.swap(steps_);
    }
    for (auto& step : now) {
        try {
            if (step) step();
        } catch (const std::exception& e) {
            HostLog::Error(std::string("A step handed to the frame loop failed: ") + e.what());
        } catch (...) {
            HostLog::Error("A step handed to the frame loop failed");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return steps_.size();
}

bool MainThreadQueue::WaitForPost(double seconds) {
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so a step posted earlier returns true at once, and
    // a spurious wakeup goes back to waiting.
    return posted_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !steps_.empty(); });
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    steps_.clear();
}

}  // namespace platform
