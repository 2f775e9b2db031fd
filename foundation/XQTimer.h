#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonComponent.h"

namespace KXFramework {

// The timer service of named tasks, advanced once per frame on its own surviving scene object.
// Countdown tasks run down a total time and report the time left at an interval; repeating tasks call a
// handler at an interval until cancelled. Each task runs on scaled or real frame time. A handler runs at
// most once per task per frame and the time beyond the interval is dropped. Cancelled and finished tasks
// are removed by the next update; until then a setup of the same name revives the same task.
class XQTimer : public Tervalo::SingletonComponent<XQTimer> {
public:
    static constexpr const char* kObjectName = "XQTimer";

    // Several handlers under one field, run in the order they were added. Handlers are told apart by
    // identity: keep the Ref to add or remove the same handler again.
    template <class... A>
    class Handlers {
    public:
        using Fn = std::function<void(A...)>;
        using Ref = std::shared_ptr<const Fn>;
        static Ref Make(Fn fn) { return fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr; }

        void Set(Fn fn) {
            list_.clear();
            if (fn) list_.push_back(Make(std::move(fn)));
        }
        // Present once, and last.
        void Add(const Ref& ref) {
            if (!ref) return;
            Remove(ref);
            list_.push_back(ref);
        }
        void Remove(const Ref& ref) { std::erase(list_, ref); }
        void Clear() { list_.clear(); }
        bool empty() const { return list_.empty(); }
        const std::vector<Ref>& list() const { return list_; }
        void operator()(A... args) const {
            const auto copy = list_;  // a handler may edit the list
            for (auto& h : copy) (*h)(args...);
        }

    private:
        std::vector<Ref> list_;
    };

    class Task {
    public:
        virtual ~Task() = default;
        std::string taskName;
        float updateFrequence = 0;
        bool isPause = false;
        float currentAccumulate = 0;
        bool isVaild = true;
        bool timeScale = true;  // true: scaled frame time; false: real frame time
        // false: the task tells the window host no due time; its handler catches up on the time that
        // passed when frames come (nothing on screen waits for it).
        bool wakesHost = true;
        void Cancel() { isVaild = false; }
        virtual void OnDispose() = 0;
    };

    class TimerTask : public Task {
    public:
        using OnTimeUpdate = std::function<void()>;
        Handlers<> onUpdate;
        void Reset(OnTimeUpdate update, float frequence, bool scaled);
        void DoUpdate() { onUpdate(); }
        void OnDispose() override { onUpdate.Clear(); }
    };

    class CDTask : public Task, public std::enable_shared_from_this<CDTask> {
    public:
        using OnUpdate = std::function<void(float remain)>;
        using OnFinish = std::function<void()>;
        Handlers<float> onUpdate;
        Handlers<> OnFinished;
        float totalTime = 0;
        float remainTime = 0;
        // Also joins the service unless a countdown of its name is already there.
        void Reset(float total, OnUpdate update, OnFinish finished, float frequence, bool scaled);
        void DoUpdate() { onUpdate(remainTime); }
        void DoFinish() { OnFinished(); }
        void OnDispose() override {
            onUpdate.Clear();
            OnFinished.Clear();
        }
    };

    using CdPtr = std::shared_ptr<CDTask>;
    using TimerPtr = std::shared_ptr<TimerTask>;

    // Countdowns. An empty name does nothing. A total time of 0 or less finishes at once (onFinished runs)
    // and creates no task; an older countdown of that name is cancelled so that it cannot finish again later.
    CdPtr SetupCoolDown(std::string_view taskName, float totalTime, CDTask::OnUpdate onUpdate,
                        CDTask::OnFinish onFinished, float updateFrequence = 1, bool timeScale = true);
    CdPtr GetCdTask(std::string_view taskName) const;
    bool IsCdExist(std::string_view taskName) const { return GetCdTask(taskName) != nullptr; }
    bool AddCdIsNotExist(const CdPtr& pCdTask);
    bool PauseCd(std::string_view taskName);
    bool ResumeCd(std::string_view taskName);
    void CancelCd(std::string_view taskName);
    float GetRemainTime(std::string_view taskName) const;
    void AddCdUpdateHandler(std::string_view taskName, const Handlers<float>::Ref& onUpdateHandler);
    void RemoveCdUpdateHandler(std::string_view taskName, const Handlers<float>::Ref& onUpdateHandler);
    void AddCdFinishedandler(std::string_view taskName, const Handlers<>::Ref& onFinishedHandler);
    void RemoveCdFinishedandler(std::string_view taskName, const Handlers<>::Ref& onFinishedHandler);

    // Repeating tasks.
    TimerPtr SetupTimer(std::string_view taskName, TimerTask::OnTimeUpdate onUpdate,
                        float updateFrequence = 1, bool timeScale = true);
    TimerPtr GetTimerTask(std::string_view taskName) const;
    bool IsTimerExist(std::string_view taskName) const { return GetTimerTask(taskName) != nullptr; }
    bool PauseTimer(std::string_view taskName);
    bool ResumeTimer(std::string_view taskName);
    void CancelTimer(std::string_view taskName);
    void AddTimerUpdateHandler(std::string_view taskName, const Handlers<>::Ref& onUpdateHandler);
    void RemoveTimerUpdateHandler(std::string_view taskName, const Handlers<>::Ref& onUpdateHandler);

    // Empties both task lists at once.
    void Dispose();

    const std::vector<CdPtr>& CdTasks() const { return mCdTasks; }
    const std::vector<TimerPtr>& TimeTasks() const { return mTimeTasks; }

    // One update with the given scaled and real frame times; Update() passes the frame clock's.
    void Tick(float scaledDelta, float realDelta);
    void Update() override;

protected:
    void Init() override;

private:
    // When the next task falls due, for the window host's idle wait.
    void TellDemand() const;
    std::vector<CdPtr> mCdTasks;
    std::vector<TimerPtr> mTimeTasks;
    std::vector<TimerPtr> mTimerToRemove;
    std::vector<CdPtr> mCoolDownToRemove;
};

}  // namespace KXFramework
