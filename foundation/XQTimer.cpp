/*
 * Runs named tasks of two kinds, repeating timers and countdowns that finish once, each on scaled
 * or real frame time. A setup call creates a task or restarts the one that has the name; the other
 * calls find it by name and do nothing when there is none. A task with isVaild false stays in its
 * list until a Tick removes it, so a lookup still finds it and a setup can revive it. After each
 * Tick, TellDemand reports when the next frame is needed.
 */
#include "foundation/XQTimer.h"

#include <algorithm>

#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace KXFramework {
namespace {
template <class TaskPtr>
bool SetPause(const TaskPtr& task, bool pause) {
    if (!task) return false;
    task->isPause = pause;
    // TellDemand asks for no frames on behalf of a paused task, so a resume has to ask for one
    // itself.
    if (!pause) platform::FrameDemand::EveryFrame();
    return true;
}
}  // namespace

void XQTimer::Init() {
    mCdTasks.reserve(32);
    mTimeTasks.reserve(32);
}

void XQTimer::TimerTask::Reset(OnTimeUpdate update, float frequence, bool scaled) {
    onUpdate.Set(std::move(update));
    currentAccumulate = 0;
    updateFrequence = frequence;
    timeScale = scaled;
    isPause = false;
    isVaild = true;
    // Each setup turns this on again, so a timer meant to stay out of TellDemand must have it
    // cleared after every setup.
    wakesHost = true;
    platform::FrameDemand::EveryFrame();  // set up after this frame's update, it is first seen in the next
}

void XQTimer::CDTask::Reset(float total, OnUpdate update, OnFinish finished, float frequence, bool scaled) {
    totalTime = total;
    remainTime = total;
    onUpdate.Set(std::move(update));
    OnFinished.Set(std::move(finished));
    updateFrequence = frequence;
    timeScale = scaled;
    currentAccumulate = 0;
    isPause = false;
    isVaild = true;
    platform::FrameDemand::EveryFrame();
    // Adds nothing when the name is still listed, as on a restart; a finished task that has left
    // the list comes back in. The task must be owned by a shared_ptr, or shared_from_this throws.
    XQTimer::Instance().AddCdIsNotExist(shared_from_this());
}

XQTimer::CdPtr XQTimer::SetupCoolDown(std::string_view taskName, float totalTime, CDTask::OnUpdate onUpdate,
                                      CDTask::OnFinish onFinished, float updateFrequence, bool timeScale) {
    if (taskName.empty()) return nullptr;
    // A total of zero or less creates no task: the finish handler runs inside this call, onUpdate
    // is never called, and the caller gets null.
    if (totalTime <= 0) {
        // Finished now: an older task of the name must not finish a second time later.
        if (CdPtr old = GetCdTask(taskName)) old->Cancel();
        if (onFinished) onFinished();
        return nullptr;
    }
    CdPtr task = GetCdTask(taskName);
    if (!task) {
        task = std::make_shared<CDTask>();
        task->taskName = std::string(taskName);
    }
    task->Reset(totalTime, std::move(onUpdate), std::move(onFinished), updateFrequence, timeScale);
    return task;
}

XQTimer::CdPtr XQTimer::GetCdTask(std::string_view taskName) const {
    for (auto& t : mCdTasks)
        if (t->taskName == taskName) return t;
    return nullptr;
}

bool XQTimer::AddCdIsNotExist(const CdPtr& pCdTask) {
    // Keeps names unique in the list, which the lookup relies on, as it returns the first match.
    if (!pCdTask || IsCdExist(pCdTask->taskName)) return false;
    mCdTasks.push_back(pCdTask);
    return true;
}

bool XQTimer::PauseCd(std::string_view taskName) {
    return SetPause(GetCdTask(taskName), true);
}

bool XQTimer::ResumeCd(std::string_view taskName) {
    return SetPause(GetCdTask(taskName), false);
}

void XQTimer::CancelCd(std::string_view taskName) {
    if (CdPtr t = GetCdTask(taskName)) t->Cancel();
}

float XQTimer::GetRemainTime(std::string_view taskName) const {
    CdPtr t = GetCdTask(taskName);
    // 0 stands both for a countdown that has run out and for a name that is not listed.
    return t ? t->remainTime : 0;
}

void XQTimer::AddCdUpdateHandler(std::string_view taskName, const Handlers<float>::Ref& onUpdateHandler) {
    if (CdPtr t = GetCdTask(taskName)) t->onUpdate.Add(onUpdateHandler);
}
void XQTimer::RemoveCdUpdateHandler(std::string_view taskName, const Handlers<float>::Ref& onUpdateHandler) {
    if (CdPtr t = GetCdTask(taskName)) t->onUpdate.Remove(onUpdateHandler);
}
void XQTimer::AddCdFinishedandler(std::string_view taskName, const Handlers<>::Ref& onFinishedHandler) {
    if (CdPtr t = GetCdTask(taskName)) t->OnFinished.Add(onFinishedHandler);
}
void XQTimer::RemoveCdFinishedandler(std::string_view taskName, const Handlers<>::Ref& onFinishedHandler) {
    if (CdPtr t = GetCdTask(taskName)) t->OnFinished.Remove(onFinishedHandler);
}

XQTimer::TimerPtr XQTimer::SetupTimer(std::string_view taskName, TimerTask::OnTimeUpdate onUpdate,
                                      float updateFrequence, bool timeScale) {
    if (taskName.empty()) return nullptr;
    TimerPtr task = GetTimerTask(taskName);
    if (!task) {
        task = std::make_shared<TimerTask>();
        task->taskName = std::string(taskName);
        // Timers join their list here, while a countdown joins its own in Reset.
        mTimeTasks.push_back(task);
    }
    task->Reset(std::move(onUpdate), updateFrequence, timeScale);
    return task;
}

XQTimer::TimerPtr XQTimer::GetTimerTask(std::string_view taskName) const {
    for (auto& t : mTimeTasks)
        if (t->taskName == taskName) return t;
    return nullptr;
}

bool XQTimer::PauseTimer(std::string_view taskName) {
    return SetPause(GetTimerTask(taskName), true);
}

bool XQTimer::ResumeTimer(std::string_view taskName) {
    return SetPause(GetTimerTask(taskName), false);
}

void XQTimer::CancelTimer(std::string_view taskName) {
    if (TimerPtr t = GetTimerTask(taskName)) t->Cancel();
}

void XQTimer::AddTimerUpdateHandler(std::string_view taskName, const Handlers<>::Ref& onUpdateHandler) {
    if (TimerPtr t = GetTimerTask(taskName)) t->onUpdate.Add(onUpdateHandler);
}
void XQTimer::RemoveTimerUpdateHandler(std::string_view taskName, const Handlers<>::Ref& onUpdateHandler) {
    if (TimerPtr t = GetTimerTask(taskName)) t->onUpdate.Remove(onUpdateHandler);
}

void XQTimer::Dispose() {
    // Only the lists let go: a task that a caller still points to lives on, and a Tick in progress
    // finishes its own copy of the list.
    mCdTasks.clear();
    mTimeTasks.clear();
}

void XQTimer::Update() {
    Tick(static_cast<float>(platform::Time::deltaTime()),
         static_cast<float>(platform::Time::unscaledDeltaTime()));
    // Comes after Tick, so the times it reports count from this frame's new values.
    TellDemand();
}

void XQTimer::TellDemand() const {
    // The wait is given on the clock the task itself runs on, scaled or real.
    auto due = [](const Task& task, double seconds) {
        if (task.timeScale) {
            platform::FrameDemand::DueInScaled(seconds);
        } else {
            platform::FrameDemand::DueIn(seconds);
        }
    };
    for (const auto& task : mTimeTasks) {
        if (!task->isVaild) platform::FrameDemand::EveryFrame();  // goes at the next update
        // A timer with a period of 1 s and 0.75 s gathered is due in 0.25 s.
        if (task->isVaild && !task->isPause && task->wakesHost)
            due(*task, task->updateFrequence - task->currentAccumulate);
    }
    for (const auto& task : mCdTasks) {
        if (!task->isVaild) platform::FrameDemand::EveryFrame();
        // A countdown needs a frame at its next update or its end, whichever is sooner: with 0.4 s
        // left, a period of 1 s and 0.2 s gathered, that is min(0.4, 0.8) = 0.4 s.
        if (task->isVaild && !task->isPause)
            due(*task, std::min(task->remainTime, task->updateFrequence - task->currentAccumulate));
    }
}

void XQTimer::Tick(float scaledDelta, float realDelta) {
    // Each phase walks the tasks present when it starts; tasks a handler creates wait for the next frame.
    const std::vector<TimerPtr> timers = mTimeTasks;
    for (auto& task : timers) {
        if (!task->isVaild) {
            mTimerToRemove.push_back(task);
            continue;
        }
        if (task->isPause) continue;
        task->currentAccumulate += task->timeScale ? scaledDelta : realDelta;
        if (task->currentAccumulate >= task->updateFrequence) {
            // Time past the period is dropped, not carried over, and a task updates at most once
            // per Tick. With a period of 0.5 s and frames of 0.2 s, it fires at 0.6 s and then
            // every third frame.
            task->currentAccumulate = 0;
            task->DoUpdate();
        }
    }
    for (auto& task : mTimerToRemove) {
        // A setup of the same name since it was found invalid revived it: it stays.
        if (task->isVaild) continue;
        task->OnDispose();
        std::erase(mTimeTasks, task);
    }
    mTimerToRemove.clear();

    // Copied after the timer handlers have run, so a countdown that one of them sets up is already
    // in it and counts this frame's delta.
    const std::vector<CdPtr> countdowns = mCdTasks;
    for (auto& task : countdowns) {
        if (!task->isVaild) {
            mCoolDownToRemove.push_back(task);
            continue;
        }
        if (task->isPause) continue;
        const float delta = task->timeScale ? scaledDelta : realDelta;
        task->remainTime -= delta;
        if (task->remainTime <= 0) {
            task->remainTime = 0;
            // Cleared before the handlers run: a finish handler that sets up the same name makes
            // the task valid again, and clearing it afterwards would end that restart.
            task->isVaild = false;
            // A last update with 0 comes before the finish, whatever the period, so a display of
            // the remaining time ends on zero.
            task->onUpdate(0.0f);
            task->DoFinish();
            // The finished task skips the periodic update and stays listed; the next Tick finds it
            // invalid and removes it, unless it was set up again.
            continue;
        }
        task->currentAccumulate += delta;
        if (task->currentAccumulate >= task->updateFrequence) {
            task->currentAccumulate = 0;
            task->DoUpdate();
        }
    }
    for (auto& task : mCoolDownToRemove) {
        if (task->isVaild) continue;
        task->OnDispose();
        std::erase(mCdTasks, task);
    }
    mCoolDownToRemove.clear();
}

}  // namespace KXFramework
