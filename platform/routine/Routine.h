#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

using RoutineId = uint64_t;

// What a suspended routine waits for. A wait never completes in the frame that set it.
struct Wait {
    enum class Kind { None, Seconds, RealSeconds, Frames, FixedStep, Until, AnyFrame };
    Kind kind = Kind::None;
    double seconds = 0;  // still to gather
    int frames = 0;      // still to pass
    std::function<bool()> until;
    int64_t setFrame = -1;
};

struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct WaitFrames {
    int frames = 1;
};
struct WaitFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};
// The next frame that runs, asking for none: for a watcher of state whose change brings a frame of its
// own (a window resize is an input event), so that watching costs nothing while the screen rests.
struct WaitAnyFrame {};
inline WaitFrames NextFrame() {
    return WaitFrames{1};
}

// A timed routine written as a C++20 coroutine:
//   Routine Blink() { co_await WaitSeconds{0.5}; ...; co_await Other(); }
// It starts suspended; Component::StartRoutine runs it. Awaiting another Routine runs that one to its end
// first.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;   // the routine this one awaits, while it runs
        std::coroutine_handle<promise_type> parent;  // who resumes when this one ends
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    if (auto p = h.promise().parent) return p;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitFrames w);
        std::suspend_always await_transform(WaitFixedStep w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitAnyFrame w);
        auto await_transform(Routine&& child) {
            struct Awaiter {
                Routine child;
                bool await_ready() { return !child.handle_ || child.handle_.done(); }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
                    parent.promise().child = child.handle_;
                    child.handle_.promise().parent = parent;
                    return child.handle_;  // the child's first step runs at once
                }
                void await_resume() {
                    if (child.handle_) {
                        if (auto p = child.handle_.promise().parent) p.promise().child = {};
                        if (auto e = child.handle_.promise().error) std::rethrow_exception(e);
                    }
                }
            };
            return Awaiter{std::move(child)};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

class Component;

// Runs the routines of every component. Owned by the world; one step a frame.
class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Resumes every routine whose wait is over. fixedStepRan tells whether a fixed step ran this frame.
    void Step(bool fixedStepRan);
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle root;
        bool stopped = false;
    };
    // Resumes the innermost routine; returns false when the whole chain has ended.
    bool Resume(Entry& entry);
    void Finish(Entry& entry);
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace platform
