/*
 * Carries a simulated answer back to the game and journals it on arrival. SimDeliver joins the
 * answer and its callback into one step, then runs that step at once, gives it to a timed routine,
 * or leaves it to a worker thread that posts it to the main-thread queue. The worker threads sit
 * in one list behind one lock, and SimStopWorkers empties that list.
 */
#include "services/sim/SimDelivery.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "foundation/EventManager.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/routine/Routine.h"

namespace Tervalo {
namespace {

std::mutex& WorkersLock() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::jthread>& Workers() {
    static std::vector<std::jthread> workers;
    return workers;
}

// The journal entry is written before reach runs, so it precedes any entries that reach itself
// causes. An empty reach is allowed: the answer is then only journalled.
std::function<void()> Reaching(ServicesSim::Delivery delivery, SimAnswer answer,
                               std::function<void()> reach) {
    return [delivery, answer = std::move(answer), reach = std::move(reach)] {
        ServiceJournal::Answer(answer.service, answer.name, answer.arguments,
                               ServicesSim::DeliveryName(delivery));
        if (reach) reach();
    };
}

platform::Routine After(double seconds, bool post, std::function<void()> step) {
    co_await platform::WaitRealSeconds{seconds};
    if (post)
        platform::MainThreadQueue::Instance().Post(std::move(step));
    else
        step();
}

}  // namespace

void SimDeliver(double latency, ServicesSim::Delivery delivery, SimAnswer answer,
                std::function<void()> reach) {
    auto step = Reaching(delivery, std::move(answer), std::move(reach));
    switch (delivery) {
        case ServicesSim::Delivery::Thread: {
            std::lock_guard lock(WorkersLock());
            // The mutex and condition serve only as a sleep that can be cut short. The predicate
            // is never true, so the wait ends when the latency has passed or a stop is asked; with
            // a plain sleep the join in SimStopWorkers would last the whole latency.
            Workers().emplace_back([latency, step = std::move(step)](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any wake;
                std::unique_lock lock(mutex);
                wake.wait_for(lock, stop, std::chrono::duration<double>(latency), [] { return false; });
                // A worker that was told to stop posts nothing, so its answer is neither
                // journalled nor delivered.
                if (!stop.stop_requested()) platform::MainThreadQueue::Instance().Post(step);
            });
            return;
        }
        case ServicesSim::Delivery::NextFrame:
            if (latency <= 0)
                platform::MainThreadQueue::Instance().Post(std::move(step));
            else
                EventManager::Instance().StartRoutine(After(latency, true, std::move(step)));
            return;
        case ServicesSim::Delivery::Inline:
            if (latency <= 0)
                step();
            else
                EventManager::Instance().StartRoutine(After(latency, false, std::move(step)));
            return;
    }
}

void SimStopWorkers() {
    std::vector<std::jthread> stopping;
    {
        std::lock_guard lock(WorkersLock());
        // The threads are taken out under the lock but joined after it is released, so the joins
        // do not hold up another user of the list.
        stopping.swap(Workers());
    }
    stopping.clear();  // each asks its thread to stop and joins it
}

}  // namespace Tervalo
