/*
 * Runs coroutines frame by frame, resuming each when its current wait is over. Awaiting a wait
 * type stores a Wait in the promise of the awaiting coroutine; Step finds the innermost coroutine,
 * counts its wait down and resumes it when due. The runner owns each root handle it keeps until
 * the routine ends or is stopped or cleared. While Step runs, stopping only marks an entry, and
 * marked entries are destroyed and erased after the loop. The waits that remain are reported to
 * FrameDemand.
 */
#include "platform/routine/Routine.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/log/HostLog.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
// Sums of fixed steps drift by an ulp or two; a wait of 0.5 s at 1/60 s must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-9;

// A parent is suspended on its child, so only the innermost routine's wait counts and only that
// one can be resumed.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// The earliest due time of the waits a step leaves; any wait that is not timed needs every frame.
struct Due {
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    double scaled = kNever, real = kNever;
    bool everyFrame = false;
    // Scaled and real time are kept apart because they can run at different rates. Scaled waits of
    // 0.5 s and 2 s leave 0.5 in scaled.
    void Add(const Wait& w) {
        if (w.kind == Wait::Kind::Seconds) {
            scaled = std::min(scaled, w.seconds);
        } else if (w.kind == Wait::Kind::RealSeconds) {
            real = std::min(real, w.seconds);
        } else if (w.kind != Wait::Kind::AnyFrame) {
            // Frame counts, fixed steps and conditions cannot be expressed as a time. AnyFrame
            // reaches no branch: it resumes on whichever frame comes next and asks for none.
            everyFrame = true;
        }
    }
    void Tell() const {
        if (everyFrame) FrameDemand::EveryFrame();
        if (scaled < kNever) FrameDemand::DueInScaled(scaled);
        if (real < kNever) FrameDemand::DueIn(real);
    }
};

// An exception_ptr can be inspected only by rethrowing it. The last handler takes exceptions not
// derived from std::exception.
void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        HostLog::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        HostLog::Error("Routine failed: unknown exception");
    }
}
}  // namespace

// The frame number keeps Step from charging the current frame's time to a new wait: one set in
// frame 10 is first counted down in frame 11.
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Wait{Wait::Kind::Seconds, w.seconds, 0, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = Wait{Wait::Kind::RealSeconds, w.seconds, 0, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
    // Zero or less counts as one frame. A wait of 2 set in frame 10 drops to 1 in frame 11 and
    // ends in frame 12, if each frame is stepped.
    wait = Wait{Wait::Kind::Frames, 0, w.frames < 1 ? 1 : w.frames, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitFixedStep) {
    wait = Wait{Wait::Kind::FixedStep, 0, 0, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitAnyFrame) {
    wait = Wait{Wait::Kind::AnyFrame, 0, 0, {}, Time::frameCount()};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait{Wait::Kind::Until, 0, 0, std::move(w.condition), Time::frameCount()};
    return {};
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

// Takes over the handle and runs the routine to its first wait at once. One that ends without
// waiting is never listed, yet its id is returned; an invalid routine gives 0.
RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    // Started after this frame's step, it is first looked at in the next one.
    FrameDemand::EveryFrame();
    Entry entry{nextId_++, owner, routine.release()};
    if (!Resume(entry)) {
        Finish(entry);
        return entry.id;
    }
    entries_.push_back(entry);
    return entry.id;
}

// Resumes the innermost routine but reports on the root: false means the whole routine has ended.
bool RoutineRunner::Resume(Entry& entry) {
    Leaf(entry.root).resume();
    return !entry.root.done();
}

void RoutineRunner::Finish(Entry& entry) {
    if (!entry.root) return;
    // The error lives in the coroutine frame, so it must be logged before destroy.
    if (entry.root.done() && entry.root.promise().error) LogRoutineError(entry.root.promise().error);
    // Destroying the root frame destroys the awaited children it owns.
    entry.root.destroy();
    entry.root = {};
}

// During a step the routine may be stopping itself, and destroying a coroutine that is executing
// is undefined. It is then only marked, and Step destroys it after the loop.
void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id && !e.stopped) {
            e.stopped = true;
            if (!stepping_) {
                e.root.destroy();
                e.root = {};
            }
        }
    }
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

// Defers destruction in the same way as Stop. A null owner matches the routines started without
// one.
void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner && !e.stopped) {
            e.stopped = true;
            if (!stepping_) {
                e.root.destroy();
                e.root = {};
            }
        }
    }
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

// Stopped entries can stay listed until the step ends, so they are filtered out here and in Count.
bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && !e.stopped; });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Step(bool fixedStepRan) {
    stepping_ = true;
    const int64_t frame = Time::frameCount();
    // Routines started during this step are appended and wait for a later frame.
    const size_t count = entries_.size();
    Due due;
    // Goes by index because a resumed routine may start others and reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        auto leaf = Leaf(entries_[i].root);
        Wait& w = leaf.promise().wait;
        // A wait set in this frame is not counted down yet, but its due time is still reported.
        if (w.setFrame >= frame) {
            due.Add(w);
            continue;
        }
        bool ready = false;
        switch (w.kind) {
            case Wait::Kind::None:
            case Wait::Kind::AnyFrame:
                ready = true;
                break;
            case Wait::Kind::Seconds:
                w.seconds -= Time::deltaTime();
                ready = w.seconds <= kTimeEpsilon;
                break;
            case Wait::Kind::RealSeconds:
                w.seconds -= Time::unscaledDeltaTime();
                ready = w.seconds <= kTimeEpsilon;
                break;
            case Wait::Kind::Frames:
                ready = --w.frames <= 0;
                break;
            case Wait::Kind::FixedStep:
                ready = fixedStepRan;
                break;
            case Wait::Kind::Until:
                try {
                    // A missing condition counts as met.
                    ready = !w.until || w.until();
                } catch (...) {
                    LogRoutineError(std::current_exception());
                    // A condition that throws ends its routine. The continue goes on to the next
                    // entry, and the coroutine is destroyed after the loop.
                    entries_[i].stopped = true;
                    continue;
                }
                break;
        }
        if (!ready) {
            due.Add(w);
            continue;
        }
        // Cleared before resuming so that no finished wait lingers; afterwards w may be gone, as
        // it lives in the frame of a child that can end.
        w.kind = Wait::Kind::None;
        // A reference into entries_ could dangle if the resumed code starts a routine. The copy
        // holds the same handle, so it drives the same coroutine.
        Entry copy = entries_[i];
        bool running = Resume(copy);
        // The resumed step may have stopped its own routine or started new ones (the vector may have grown).
        if (!running && !entries_[i].stopped) {
            entries_[i].stopped = true;
            Finish(entries_[i]);
        }
        // The leaf is looked up again because the resumed code may have entered or left a child.
        if (running && !entries_[i].stopped) due.Add(Leaf(entries_[i].root).promise().wait);
    }
    due.Tell();
    stepping_ = false;
    for (auto& e : entries_) {
        if (e.stopped && e.root) {
            // A routine that ended goes through Finish so that its error is logged; a suspended
            // one is just destroyed.
            if (e.root.done()) {
                Finish(e);
            } else {
                e.root.destroy();
                e.root = {};
            }
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

// Destroys the routines where they are suspended, without logging errors.
void RoutineRunner::Clear() {
    for (auto& e : entries_) {
        if (e.root) e.root.destroy();
    }
    entries_.clear();
}

}  // namespace platform
