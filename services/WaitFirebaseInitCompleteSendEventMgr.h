#pragma once
#include <list>
#include <string>

namespace Tervalo {

// Name-only analytics events raised before the analytics service is up wait here, the latest 200, and go
// out oldest first when the start-up reports the service up.
class WaitFirebaseInitCompleteSendEventMgr {
public:
    static WaitFirebaseInitCompleteSendEventMgr& Instance() {
        static WaitFirebaseInitCompleteSendEventMgr instance;
        return instance;
    }

    int MaxWaitEvents() const { return maxWaitEvents_; }
    // At least 1.
    void SetMaxWaitEvents(int number) { maxWaitEvents_ = number < 1 ? 1 : number; }
    // Drops the oldest when full; empty names are kept (and skipped when sent).
    void AddEvent(const std::string& eventStr);
    // Nothing until the analytics service is up; then every waiting name, oldest first, and the queue
    // empties.
    void SendAllEvent();
    const std::list<std::string>& Waiting() const { return eventsLink_; }
    void Clear() { eventsLink_.clear(); }

private:
    int maxWaitEvents_ = 200;
    std::list<std::string> eventsLink_;
};

}  // namespace Tervalo
